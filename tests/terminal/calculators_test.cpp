// ORVA and NURIK on a real terminal: tmux at 80 x 25, keys typed, the page read back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/printer_wait.hpp"
#include "tests/support/process.hpp"
#include "tests/terminal/on_terminal.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

constexpr std::string_view frequencyQuestion = "ANTENNA FREQUENCY (1.8 - 450 MHZ) ? ";
constexpr std::string_view heightQuestion = "HEIGHT OF FEED POINT (FT) ? ";
constexpr std::string_view choiceQuestion = "Please Enter Your Choice (1 - 4) ? ";

const Style lightCyanOnBlue{ansiBrightCyan, ansiBlue};

void answer(TmuxSession& tmux, std::string_view text) {
  tmux.type(text);
  tmux.press("Enter");
}

// ORVA keeps row 25 for its soft-key line: its text scrolls in rows 1 to 24 and row 25 is
// left to the terminal, not even painted blue.
TEST_F(ProgramOnTerminal, OrvaShowsItsPagesInLightCyanOnBlueAndHandsOverToMenu) {
  installMenu();
  // LPT1's folder is not there yet: the printer is "switched on" while its message waits.
  TmuxSession& tmux = start("orva", "LPT1=" + shellQuote((dir / "spool/printout").string()) +
                                        " LPT2=" + shellQuote((dir / "none/lpt2").string()));
  ASSERT_TRUE(tmux.waitFor(frequencyQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(3), std::string(27, ' ') + std::string(26, '*'));
  EXPECT_EQ(tmux.line(4), "                           *      Inverted Vee      *");
  EXPECT_EQ(tmux.line(5), "                           *     Antenna Design     *");
  EXPECT_EQ(tmux.line(16), "        ANTENNA FREQUENCY (1.8 - 450 MHZ) ?");
  EXPECT_EQ(tmux.cursor(), std::make_pair(45, 16));
  std::string coloured = tmux.screenWithColours();
  EXPECT_EQ(styleOf(coloured, "Inverted Vee"), lightCyanOnBlue);
  EXPECT_EQ(styleOf(coloured, "ANTENNA FREQUENCY"), lightCyanOnBlue);
  EXPECT_EQ(tmux.paintedLine(24), std::string(80, ' '));
  EXPECT_EQ(tmux.paintedLine(25), "");

  answer(tmux, "7.2");
  ASSERT_TRUE(tmux.waitFor(heightQuestion)) << tmux.screen();
  // Answers that are not numbers: the text scrolls up within rows 1 to 24.
  for (int i = 0; i < 7; ++i) answer(tmux, "abc");
  ASSERT_TRUE(tmux.waitForScreen([](const std::string& screen) {
    return screen.find("Inverted Vee") == std::string::npos;
  })) << tmux.screen();
  ASSERT_TRUE(tmux.waitUntilWaiting(pid())) << tmux.screen();  // the last of them answered
  EXPECT_EQ(tmux.line(23), "Redo from start");
  EXPECT_EQ(tmux.line(24), "HEIGHT OF FEED POINT (FT) ?");
  EXPECT_EQ(tmux.paintedLine(25), "");
  EXPECT_EQ(tmux.cursor(), std::make_pair(29, 24));

  answer(tmux, "30");
  ASSERT_TRUE(tmux.waitFor(choiceQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(2), "        FOR A FREQUENCY OF  7.2  MHz:");
  EXPECT_EQ(tmux.line(5), "        TOTAL LENGTH OF ANTENNA:  64.9 FT.  ( 778.8  INCHES )");
  EXPECT_EQ(tmux.line(7), "        ANTENNA LENGTH PER LEG:  32.45 FT.  ( 389.4  INCHES )");
  EXPECT_EQ(tmux.line(9), "        FEED POINT IMPEDANCE:   70 OHMS  ( VSWR = 1.4 TO 1 )");
  EXPECT_EQ(tmux.line(22), "       Please Enter Your Choice (1 - 4) ?");
  EXPECT_EQ(tmux.paintedLine(25), "");
  coloured = tmux.screenWithColours();
  EXPECT_EQ(styleOf(coloured, "TOTAL LENGTH"), lightCyanOnBlue);
  EXPECT_EQ(styleOf(coloured, "Please Enter"), lightCyanOnBlue);

  // Recalculate: the frequency stays, only the height is asked.
  answer(tmux, "2");
  ASSERT_TRUE(tmux.waitFor(heightQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(16), "        ANTENNA FREQUENCY (1.8 - 450 MHZ)  7.2");
  answer(tmux, "35");
  ASSERT_TRUE(tmux.waitFor(choiceQuestion)) << tmux.screen();

  // A printout on LPT1 once its printer is there (one key resumes it), then a printer that
  // never comes, given up with Esc.
  const std::string check = "** Please Check Printer.. Then Press Any Key To Continue **";
  answer(tmux, "3");
  ASSERT_TRUE(tmux.waitFor("PRINT MENU")) << tmux.screen();
  answer(tmux, "1");
  ASSERT_TRUE(tmux.waitFor(check)) << tmux.screen();
  std::filesystem::create_directories(dir / "spool");
  tmux.press("Space");
  ASSERT_TRUE(tmux.waitFor("   Printout Complete...")) << tmux.screen();
  ASSERT_TRUE(tmux.waitFor(choiceQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(12), "");
  std::string printout = dir.read("spool/printout").value_or("");
  EXPECT_TRUE(printout.starts_with("\r\n                          INVERTED VEE DESIGN PROGRAM\r\n"))
      << printout;
  EXPECT_NE(printout.find("\r\n        TOTAL LENGTH OF ANTENNA:  64.9 FT.  ( 778.8  INCHES )\r\n"),
            std::string::npos)
      << printout;
  EXPECT_TRUE(printout.ends_with(" **\r\n\f")) << printout;

  answer(tmux, "3");
  ASSERT_TRUE(tmux.waitFor("PRINT MENU")) << tmux.screen();
  answer(tmux, "2");
  ASSERT_TRUE(tmux.waitFor(check)) << tmux.screen();
  EXPECT_EQ(tmux.line(12), "          " + check);
  tmux.press("Escape");
  ASSERT_TRUE(tmux.waitForScreen([&](const std::string& screen) {
    return screen.find(check) == std::string::npos &&
           screen.find(std::string(choiceQuestion.substr(0, choiceQuestion.size() - 1))) !=
               std::string::npos;
  })) << tmux.screen();
  EXPECT_EQ(tmux.line(22), "       Please Enter Your Choice (1 - 4) ?");

  answer(tmux, "4");
  EXPECT_TRUE(tmux.waitFor("YERNT!")) << tmux.screen();
  expectHandedOverToMenu();
}

// ORVA on a printer that never answers (a FIFO nobody reads), its wait for a printer set by
// `waitMs`: first a printout on a file, for the page that the FIFO's reader should get.
class OrvaOnAFifo : public ProgramOnTerminal {
 protected:
  TmuxSession& startPrinting(int waitMs) {
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TmuxSession& tmux = start("orva", "LPT1=" + shellQuote(fifo.string()) +
                                          " LPT2=" + shellQuote((dir / "lpt2").string()) + " " +
                                          printerWaitVariable + "=" + std::to_string(waitMs));
    EXPECT_TRUE(tmux.waitFor(frequencyQuestion)) << tmux.screen();
    for (const char* text : {"7.2", "30", "3", "2"}) answer(tmux, text);
    EXPECT_TRUE(tmux.waitFor("   Printout Complete...")) << tmux.screen();
    print();
    return tmux;
  }
  // The page on LPT1: it goes blank for the printout while the printer is awaited.
  void print() {
    ASSERT_TRUE(session->waitFor(choiceQuestion)) << session->screen();
    answer(*session, "3");
    ASSERT_TRUE(session->waitFor("PRINT MENU")) << session->screen();
    answer(*session, "1");
    ASSERT_TRUE(session->waitForScreen([](const std::string& screen) {
      return screen.find("PRINT MENU") == std::string::npos;
    })) << session->screen();
  }
  // What the reader of the FIFO got, once the printout is complete.
  std::string printed(int reader) {
    EXPECT_TRUE(session->waitFor("   Printout Complete...")) << session->screen();
    std::string printout;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
      printout.append(buffer, static_cast<size_t>(n));
    ::close(reader);
    return printout;
  }
  int openReader() const { return ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

  const std::filesystem::path fifo = dir / "printer";
};

// A printer that never answers keeps ORVA waiting only so long: then its printer message
// shows, and a key once a reader is there prints the whole page. The wait is shortened.
TEST_F(OrvaOnAFifo, WaitsOnlySoLongForAPrinterThatNeverAnswers) {
  TmuxSession& tmux = startPrinting(100);
  const std::string check = "** Please Check Printer.. Then Press Any Key To Continue **";
  ASSERT_TRUE(tmux.waitFor(check)) << tmux.screen();
  int reader = openReader();
  ASSERT_GE(reader, 0);
  tmux.press("Space");
  std::string printout = printed(reader);
  EXPECT_TRUE(printout.ends_with("\f")) << printout;
  EXPECT_EQ(printout, dir.read("lpt2"));
}

// While ORVA waits for the printer the page is kept up to date, a reader that comes is
// printed on, and Ctrl-C still ends the program. The wait is longer than the test.
TEST_F(OrvaOnAFifo, KeepsItsPageWhileItWaitsForAPrinter) {
  TmuxSession& tmux = startPrinting(600'000);
  tmux.resize(40, 10);
  ASSERT_TRUE(tmux.waitFor("Terminal too small")) << tmux.screen();
  tmux.resize(80, 25);
  // Drawn again while it still waits: the blank page, and no message.
  ASSERT_TRUE(tmux.waitForScreen([](const std::string& screen) {
    return screen.find_first_not_of(" \n") == std::string::npos;
  })) << tmux.screen();
  int reader = openReader();
  ASSERT_GE(reader, 0);
  std::string printout = printed(reader);
  EXPECT_TRUE(printout.ends_with("\f")) << printout;
  EXPECT_EQ(printout, dir.read("lpt2"));

  print();  // nobody reads now
  tmux.press("C-c");
  EXPECT_EQ(status(), "130\n");
  expectTerminalAsFound();
  expectTerminalUsable();
}

TEST_F(ProgramOnTerminal, NurikShowsItsTableAndHandsOverToMenuOnM) {
  installMenu();
  TmuxSession& tmux = start("nurik");
  const std::string_view frequency = "Please enter the design frequency in mHz? ";
  ASSERT_TRUE(tmux.waitFor(frequency)) << tmux.screen();
  EXPECT_EQ(tmux.line(5), "These calculations are for a 'J' antenna made from 300 ohm");
  EXPECT_EQ(tmux.cursor(), std::make_pair(43, 8));
  EXPECT_EQ(styleOf(tmux.screenWithColours(), "These calculations"), lightCyanOnBlue);

  answer(tmux, "146");
  const std::string restart = "         PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU?";
  ASSERT_TRUE(tmux.waitFor(restart)) << tmux.screen();
  EXPECT_EQ(tmux.line(10), "DESIGN         LENGTH OF    LENGTH OF        TAP          GAP");
  EXPECT_EQ(tmux.line(14), " 146           16.78618      39.03293      1.100203      .25");
  EXPECT_EQ(tmux.line(16), "If this antenna will be inclosed inside a PVC plastic tube,");
  EXPECT_EQ(tmux.line(19), " 146           15.94687      37.08128      1.045193      .25");
  EXPECT_EQ(tmux.line(23), restart);
  EXPECT_EQ(tmux.paintedLine(25), "");  // NURIK's soft-key line too
  std::string coloured = tmux.screenWithColours();
  EXPECT_EQ(styleOf(coloured, "16.78618"), lightCyanOnBlue);
  EXPECT_EQ(styleOf(coloured, "PLEASE PRESS"), lightCyanOnBlue);

  // Not R or M: asked again at the same place, the wrong answer gone.
  answer(tmux, "x");
  ASSERT_TRUE(tmux.waitForScreen([&](const std::string&) { return tmux.line(23) == restart; }))
      << tmux.screen();
  EXPECT_EQ(tmux.line(24), "");
  EXPECT_EQ(tmux.cursor(), std::make_pair(static_cast<int>(restart.size()) + 2, 23));

  answer(tmux, "m");
  expectHandedOverToMenu();
}

}  // namespace
