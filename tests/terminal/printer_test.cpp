// The built programs printing through a command (LPT1='|...'): the whole report in one run,
// the command's own output kept off the pages, a failed run retried from the printer error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/printer_wait.hpp"
#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

// A Yagi design whose report goes to LPT1, every page of it, then the end of the program.
constexpr std::string_view hardCopyAnswers = "y\n1\n432\n10\nM\n4\n20\n3\nY\nYY\nY\nY\nY\n";
constexpr std::string_view printerError = "                          ***** PRINTER ERROR *****";

class PrintingThroughACommand : public ::testing::Test {
 protected:
  Finished run(std::string_view program, std::string_view input, const std::string& lpt) {
    Finished result = runPiped(
        {builtProgram(program).string()}, input,
        {{"PATH", (dir / "bin").string() + ":/usr/bin:/bin"}, {"LPT1", lpt}, {"COM2", lpt}});
    pages = plainPages(result.out);
    return result;
  }
  std::string path(std::string_view name) const { return shellQuote((dir / name).string()); }
  // A command that fails (`failure`) the first time and prints to `paper` after that.
  std::string failingOnce(std::string_view paper, std::string_view failure = "exit 3") const {
    return "|if [ -e " + path("marker") + " ]; then cat >> " + path(paper) + "; else touch " +
           path("marker") + "; " + std::string(failure) + "; fi";
  }
  // The message of the first printer error page, broken into lines of the page from row 11
  // on up to the advice, without its blanks; nothing when there is no such page.
  std::optional<std::string> errorShown() const {
    auto error = std::find_if(pages.begin(), pages.end(),
                              [](const auto& lines) { return lines[4] == printerError; });
    if (error == pages.end()) return std::nullopt;
    std::string shown;
    for (size_t row = 10;
         row < error->size() && (*error)[row].find("Check that") == std::string::npos; ++row)
      shown += unspaced((*error)[row]);
    return shown;
  }
  static std::string unspaced(std::string text) {
    std::erase(text, ' ');
    return text;
  }
  size_t pagesShowing(std::string_view text) const {
    return std::count_if(pages.begin(), pages.end(), [&](const std::vector<std::string>& lines) {
      return std::find(lines.begin(), lines.end(), text) != lines.end();
    });
  }

  TempDir dir;
  std::vector<std::vector<std::string>> pages;
};

// The report's date and time are the moment's; everything else must be the same.
std::string timeless(const std::string& report) {
  static const std::regex stamp("Date: [0-9-]+ +Time: [0-9:]+");
  return std::regex_replace(report, stamp, "Date: - Time: -");
}

TEST_F(PrintingThroughACommand, QuendralsReportIsTheSameAsOnAFile) {
  Finished onFile =
      run("quendral", std::string(hardCopyAnswers) + "8\nY\n", (dir / "file.txt").string());
  ASSERT_EQ(onFile.exitStatus, 0) << onFile.err;
  Finished piped = run("quendral", std::string(hardCopyAnswers) + "8\nY\n",
                       "|echo noise; echo noise >&2; cat >> " + path("pipe.txt"));
  EXPECT_EQ(piped.exitStatus, 0);
  EXPECT_EQ(piped.err, "");
  EXPECT_EQ(piped.out.find("noise"), std::string::npos);
  EXPECT_EQ(pagesShowing(printerError), 0u);
  std::string report = dir.read("file.txt").value_or("");
  EXPECT_GT(report.size(), 3000u);
  EXPECT_EQ(timeless(dir.read("pipe.txt").value_or("")), timeless(report));
}

// A run that fails is the printer error page; R runs the command again, which prints the
// whole report once. The first run reads the whole report before it fails, so that the error
// comes at its end, where the answers have the R.
TEST_F(PrintingThroughACommand, QuendralRetriesAFailedCommand) {
  std::string command = failingOnce("paper", "cat >/dev/null; exit 3");
  Finished result = run("quendral", std::string(hardCopyAnswers) + "R8\nY\n", command);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(errorShown(), unspaced(command + ": exit status 3")) << result.out;
  EXPECT_EQ(pagesShowing(printerError), 1u);
  std::string paper = dir.read("paper").value_or("");
  EXPECT_TRUE(paper.starts_with("\r\n        Program - QUENDRAL")) << paper;
  EXPECT_EQ(paper.find("Program - QUENDRAL"), paper.rfind("Program - QUENDRAL"));  // once
  EXPECT_NE(paper.find("BOOM"), std::string::npos);
}

// ORVA's "Please Check Printer": any key runs the command again, Esc gives up.
TEST_F(PrintingThroughACommand, OrvaChecksThePrinterAndRetries) {
  const std::string check = "          ** Please Check Printer.. Then Press Any Key To Continue **";
  // 3: print menu; 4: COM2; then the printer message twice (a key, Esc); 4 ends.
  Finished failing = run("orva",
                         "14.2\n35\n3\n4\nx\x1b"
                         "4\n",
                         "|exit 3");
  EXPECT_EQ(failing.exitStatus, 0);
  EXPECT_EQ(pagesShowing(check), 2u) << failing.out;
  EXPECT_EQ(pagesShowing("   Printout Complete..."), 0u);

  pages.clear();
  Finished retried = run("orva", "14.2\n35\n3\n4\nx4\n", failingOnce("com2.txt"));
  EXPECT_EQ(retried.exitStatus, 0);
  EXPECT_EQ(pagesShowing(check), 1u) << retried.out;
  EXPECT_EQ(pagesShowing("   Printout Complete..."), 1u) << retried.out;
  std::string paper = dir.read("com2.txt").value_or("");
  EXPECT_TRUE(paper.starts_with("\r\n                          INVERTED VEE DESIGN PROGRAM\r\n"))
      << paper;
  EXPECT_TRUE(paper.ends_with("ADJUSTMENT **\r\n\f")) << paper;
}

// A command that ends, however well, before it has read the whole report has not printed
// it: the printer error, and R prints the report once, whole. The report fits in the pipe, so
// only what the command left in it tells.
TEST_F(PrintingThroughACommand, QuendralTellsACommandThatEndsBeforeItTookTheReport) {
  for (std::string first :
       {"head -c 100 >> " + path("scrap"), std::string("true"), std::string("sleep 0.2")}) {
    SCOPED_TRACE(first);
    std::filesystem::remove(dir / "marker");
    std::filesystem::remove(dir / "paper");
    std::string command = failingOnce("paper", first);
    Finished result = run("quendral", std::string(hardCopyAnswers) + "R8\nY\n", command);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(errorShown(), unspaced(command + ": ended before it took the whole printout"))
        << result.out;
    EXPECT_EQ(pagesShowing(printerError), 1u);
    std::string paper = dir.read("paper").value_or("");
    EXPECT_TRUE(paper.starts_with("\r\n        Program - QUENDRAL")) << paper;
    EXPECT_EQ(paper.find("Program - QUENDRAL"), paper.rfind("Program - QUENDRAL"));  // once
    EXPECT_TRUE(paper.ends_with("=     59.573 ins\r\n\r\n")) << paper;
  }
}

TEST_F(PrintingThroughACommand, OrvaChecksThePrinterWhenACommandEndsBeforeItTookThePrintout) {
  const std::string check = "          ** Please Check Printer.. Then Press Any Key To Continue **";
  for (std::string first :
       {"head -c 100 >> " + path("scrap"), std::string("true"), std::string("sleep 0.2")}) {
    SCOPED_TRACE(first);
    std::filesystem::remove(dir / "marker");
    std::filesystem::remove(dir / "com2.txt");
    Finished result = run("orva", "14.2\n35\n3\n4\nx4\n", failingOnce("com2.txt", first));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(pagesShowing(check), 1u) << result.out;
    EXPECT_EQ(pagesShowing("   Printout Complete..."), 1u) << result.out;
    std::string paper = dir.read("com2.txt").value_or("");
    EXPECT_TRUE(paper.starts_with("\r\n                          INVERTED VEE DESIGN PROGRAM\r\n"))
        << paper;
    EXPECT_EQ(paper.find("DESIGN PROGRAM"), paper.rfind("DESIGN PROGRAM")) << paper;  // once
    EXPECT_TRUE(paper.ends_with("ADJUSTMENT **\r\n\f")) << paper;
  }
}

// A command that has read the whole report but takes longer to end than a printer may leave
// the program without an answer (printing it, or handing it on) has printed it: no error, no
// second copy. That wait is shortened; the answers after the first page come once the command
// reads, so that none of the wait goes on the command's start.
TEST_F(PrintingThroughACommand, QuendralPrintsOnceThroughACommandThatTakesLongToEnd) {
  int answers[2];
  ASSERT_EQ(::pipe2(answers, O_CLOEXEC), 0);
  int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int pid = spawn({builtProgram("quendral").string()}, answers[0], out, err,
                  {{"PATH", (dir / "bin").string() + ":/usr/bin:/bin"},
                   {"LPT1", "|cat >> " + path("paper") + "; sleep 0.4"},
                   {printerWaitVariable, "200"}});
  ::close(answers[0]);
  ::close(out);
  ::close(err);
  auto type = [&](std::string_view keys) {
    EXPECT_EQ(::write(answers[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  };
  // Up to the hard copy, whose first page goes to the command.
  const std::string_view toHardCopy = "y\n1\n432\n10\nM\n4\n20\n3\nY\nY";
  ASSERT_TRUE(hardCopyAnswers.starts_with(toHardCopy));
  type(toHardCopy);
  EXPECT_TRUE(waitUntil([&] {
    return dir.read("paper").value_or("").find("YAGI ANTENNA DESIGN DETAILS") != std::string::npos;
  }));
  type(hardCopyAnswers.substr(toHardCopy.size()));
  type("8\nY\n");
  ::close(answers[1]);
  std::optional<Finished> ended = waitEnded(pid, std::chrono::seconds(30));
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(ended->exitStatus, 0) << dir.read("err").value_or("");
  pages = plainPages(dir.read("out").value_or(""));
  EXPECT_EQ(pagesShowing(printerError), 0u) << dir.read("out").value_or("");
  std::string paper = dir.read("paper").value_or("");
  EXPECT_GT(paper.size(), 3000u);
  EXPECT_EQ(paper.find("Program - QUENDRAL"), paper.rfind("Program - QUENDRAL"));  // once
  EXPECT_TRUE(paper.ends_with("=     59.573 ins\r\n\r\n")) << paper;
}

// While the program waits for a command to end, a terminating signal still ends it at once,
// and the command goes with it: the wait would be far longer than the test waits.
TEST_F(PrintingThroughACommand, ASignalEndsTheWaitForACommand) {
  dir.write("answers", hardCopyAnswers);
  int in = ::open((dir / "answers").c_str(), O_RDONLY | O_CLOEXEC);
  int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ::setenv("LPT1",
           ("|echo $$ > " + path("pid") + "; cat >> " + path("paper") + "; exec sleep 60").c_str(),
           1);
  int pid = spawn({builtProgram("quendral").string()}, in, out, out);
  ::unsetenv("LPT1");
  ::close(in);
  ::close(out);
  // The command has the whole report: the program waits for its end.
  ASSERT_TRUE(waitUntil(
      [&] { return dir.read("paper").value_or("").ends_with("=     59.573 ins\r\n\r\n"); }));
  ::kill(pid, SIGTERM);
  std::optional<Finished> ended = waitEnded(pid, std::chrono::seconds(10));
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(ended->signal, SIGTERM);
  int command = std::stoi(dir.read("pid").value_or("0"));
  EXPECT_TRUE(waitUntil([&] { return ::kill(command, 0) != 0 && errno == ESRCH; },
                        std::chrono::seconds(2)));
}

}  // namespace
