// The built programs on a real terminal: tmux at 80 x 25, keys typed, the page read back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/process.hpp"
#include "tests/terminal/on_terminal.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

constexpr std::string_view titleQuestion = "Do you wish to continue  (Y/Q)  ? ";
constexpr std::string_view menuQuestion = "<1,2,3,4,5,6,7 or 8>  ? ";
constexpr std::string_view terminationQuestion = "DO YOU REALLY WANT TO TERMINATE THE PROGRAM";

// QUENDRAL on a terminal of its own.
class OnTerminal : public ProgramOnTerminal {
 protected:
  // Up to the main menu, with an answer half typed.
  TmuxSession& startAtMenu() {
    TmuxSession& tmux = start("quendral");
    EXPECT_TRUE(tmux.waitFor(titleQuestion)) << tmux.screen();
    tmux.type("y");
    tmux.press("Enter");
    EXPECT_TRUE(tmux.waitFor(menuQuestion)) << tmux.screen();
    tmux.type("12");
    EXPECT_TRUE(tmux.waitFor(std::string(menuQuestion) + "12")) << tmux.screen();
    return tmux;
  }
};

TEST_F(OnTerminal, QuendralShowsItsPagesInYellowOnBlueAndHandsOverToMenu) {
  installMenu();
  TmuxSession& tmux = start("quendral");
  ASSERT_TRUE(tmux.waitFor(titleQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(2), "       " + std::string(65, '*'));
  EXPECT_EQ(tmux.line(4),
            "       *                  YAGI ANTENNA DESIGN PROGRAM                  *");
  EXPECT_EQ(tmux.line(24), "                     Do you wish to continue  (Y/Q)  ?");
  EXPECT_EQ(tmux.cursor(), std::make_pair(56, 24));
  std::string coloured = tmux.screenWithColours();
  EXPECT_EQ(styleOf(coloured, "YAGI ANTENNA"), (Style{ansiBrightYellow, ansiBlue}));
  EXPECT_EQ(styleOf(coloured, "Do you wish"), (Style{ansiBrightWhite, ansiBlue}));

  tmux.type("y");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(menuQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(2), "                     ***** PROGRAM'S MAIN MENU *****");
  EXPECT_EQ(tmux.line(21), "          8 - END THE PROGRAM");
  coloured = tmux.screenWithColours();
  EXPECT_EQ(styleOf(coloured, "8 - END THE PROGRAM"), (Style{ansiBrightYellow, ansiBlue}));
  EXPECT_EQ(styleOf(coloured, "Which one"), (Style{ansiBrightWhite, ansiBlue}));

  // Arrows and function keys type nothing; Backspace takes back what was typed.
  tmux.type("9");
  tmux.press("BSpace");
  for (const char* key : {"Up", "Left", "F1", "F5", "Home", "PageDown"}) tmux.press(key);
  tmux.type("8");
  ASSERT_TRUE(tmux.waitFor(std::string(menuQuestion) + "8")) << tmux.screen();
  EXPECT_EQ(tmux.line(24), "           Which one do you wish to try   <1,2,3,4,5,6,7 or 8>  ? 8");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(terminationQuestion)) << tmux.screen();
  tmux.type("Y");
  tmux.press("Enter");

  EXPECT_EQ(status(), "0\n");  // MENU's
  EXPECT_EQ(dir.read("menu-ran"), "started\n");
  EXPECT_EQ(dir.read("menu-stty"), dir.read("stty-before"));
  expectTerminalAsFound();
  expectTerminalUsable();
}

// Every way out gives the terminal back as it was found, with the exit status of its kind.
struct Ending {
  const char* name;
  bool menuOnPath;
  std::function<void(TmuxSession&, int pid)> end;
  std::string status;  // as sh reports it: 128 + n for signal n
};

void quitAtTermination(TmuxSession& tmux, int) {
  tmux.press("BSpace");
  tmux.press("BSpace");
  tmux.type("8");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(terminationQuestion)) << tmux.screen();
  tmux.type("Y");
  tmux.press("Enter");
}

std::function<void(TmuxSession&, int)> sendSignal(int signal) {
  return [signal](TmuxSession&, int pid) { ASSERT_EQ(::kill(pid, signal), 0); };
}

std::function<void(TmuxSession&, int)> pressKey(const char* key) {
  return [key](TmuxSession& tmux, int) { tmux.press(key); };
}

const Ending endings[] = {
    {"NormalEnd", false, quitAtTermination, "0\n"},
    {"HandOver", true, quitAtTermination, "0\n"},
    {"CtrlC", false, pressKey("C-c"), "130\n"},
    {"Sigterm", false, sendSignal(SIGTERM), "143\n"},
    {"Sighup", false, sendSignal(SIGHUP), "129\n"},
    {"Sigquit", false, sendSignal(SIGQUIT), "131\n"},
    {"Sigusr1", false, sendSignal(SIGUSR1), "138\n"},
    {"Sigalrm", false, sendSignal(SIGALRM), "142\n"},
    {"Sigpwr", false, sendSignal(SIGPWR), "158\n"},
    {"CrashSignal", false, sendSignal(SIGSEGV), "139\n"},
    {"EndOfInput", false, pressKey("C-d"), "1\n"},
};

void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

class EveryWayOut : public OnTerminal, public ::testing::WithParamInterface<Ending> {};

TEST_P(EveryWayOut, RestoresTheTerminal) {
  const Ending& ending = GetParam();
  if (ending.menuOnPath) installMenu();
  TmuxSession& tmux = startAtMenu();
  ending.end(tmux, pid());
  EXPECT_EQ(status(), ending.status);
  expectTerminalAsFound();
  std::string errors = dir.read("stderr").value_or("");
  if (ending.status == "1\n") {
    EXPECT_EQ(errors, "quendral: input ended before the program did\n");
  }
  if (ending.name == std::string_view("NormalEnd")) {
    EXPECT_EQ(errors, "");
    // The last page stays on the normal screen.
    EXPECT_NE(tmux.screen().find(terminationQuestion), std::string::npos) << tmux.screen();
  }
  expectTerminalUsable();
}

INSTANTIATE_TEST_SUITE_P(Quendral, EveryWayOut, ::testing::ValuesIn(endings),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(OnTerminal, ResizesRedrawThePageAndTooSmallShowsANotice) {
  TmuxSession& tmux = startAtMenu();
  std::string page = tmux.screen();
  std::string coloured = tmux.screenWithColours();
  std::pair<int, int> cursor = tmux.cursor();
  auto showsNotice = [](const std::string& screen) {
    return screen.starts_with("Terminal too small: 80 x 25 needed") &&
           screen.find("MAIN MENU") == std::string::npos;
  };

  for (auto [columns, rows] : {std::pair{40, 10}, {79, 25}}) {
    tmux.resize(columns, rows);
    EXPECT_TRUE(tmux.waitForScreen(showsNotice)) << columns << " x " << rows << ":\n"
                                                 << tmux.screen();
    EXPECT_EQ(tmux.size(), std::make_pair(columns, rows));
  }
  tmux.resize(200, 60);
  ASSERT_TRUE(tmux.waitFor("MAIN MENU")) << tmux.screen();
  std::string large = tmux.screen();
  EXPECT_EQ(large.substr(0, page.size()), page);  // top left, and nothing beside it
  tmux.resize(80, 25);
  ASSERT_TRUE(tmux.waitForScreen([&](const std::string& screen) { return screen == page; }))
      << tmux.screen();
  EXPECT_EQ(tmux.screenWithColours(), coloured);
  EXPECT_EQ(tmux.cursor(), cursor);

  // Still answering after it all.
  tmux.press("BSpace");
  tmux.press("BSpace");
  tmux.type("8");
  tmux.press("Enter");
  EXPECT_TRUE(tmux.waitFor(terminationQuestion)) << tmux.screen();
}

// Behind the too-small notice the question cannot be seen: what is typed there answers
// nothing, and the half-typed answer is still there once the page shows again.
TEST_F(OnTerminal, KeysTypedWhileTheTerminalIsTooSmallAreDropped) {
  TmuxSession& tmux = startAtMenu();
  tmux.resize(60, 20);
  ASSERT_TRUE(tmux.waitFor("Terminal too small: 80 x 25 needed")) << tmux.screen();
  // What the program has read so far: the four keys are dropped once it has read them.
  auto bytesRead = [&] {
    std::ifstream io("/proc/" + std::to_string(pid()) + "/io");
    std::string name;
    long long count = 0;
    io >> name >> count;  // "rchar:" comes first
    return count;
  };
  long long before = bytesRead();
  ASSERT_GT(before, 0);
  tmux.press("BSpace");
  tmux.press("BSpace");
  tmux.type("8");
  tmux.press("Enter");
  ASSERT_TRUE(waitUntil([&] { return bytesRead() >= before + 4; }));
  tmux.resize(80, 25);
  ASSERT_TRUE(tmux.waitFor("MAIN MENU")) << tmux.screen();
  EXPECT_EQ(tmux.line(24), "           Which one do you wish to try   <1,2,3,4,5,6,7 or 8>  ? 12");
  EXPECT_EQ(tmux.screen().find(terminationQuestion), std::string::npos);
}

TEST_F(OnTerminal, CtrlZSuspendsWithTheTerminalRestoredAndFgRedraws) {
  // An interactive shell with job control, as a user has.
  std::filesystem::create_directories(dir / "bin");
  session = std::make_unique<TmuxSession>(
      dir, "exec env " + searchPath() + " PS1='$ ' bash --norc --noprofile -i");
  TmuxSession& tmux = *session;
  ASSERT_TRUE(tmux.waitFor("$ ")) << tmux.screen();
  std::string record = " > " + shellQuote(dir.path().string()) + "/";
  tmux.type("clear; stty -g" + record + "stty-before; " +
            shellQuote(builtProgram("quendral").string()));
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(titleQuestion)) << tmux.screen();
  std::string page = tmux.screen();

  tmux.press("C-z");
  ASSERT_TRUE(tmux.waitFor("Stopped")) << tmux.screen();
  EXPECT_FALSE(tmux.alternateScreen());
  tmux.type("stty -g" + record + "stty-stopped; fg");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitForScreen([&](const std::string& screen) { return screen == page; }))
      << tmux.screen();
  EXPECT_EQ(written("stty-stopped"), dir.read("stty-before"));

  tmux.type("q");  // still answering: on to the termination question
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(terminationQuestion)) << tmux.screen();
  tmux.press("C-c");
  ASSERT_TRUE(tmux.waitFor("$ ")) << tmux.screen();
  tmux.type("echo status $?; stty -g" + record + "stty-after");
  tmux.press("Enter");
  EXPECT_TRUE(tmux.waitFor("status 130")) << tmux.screen();
  EXPECT_EQ(written("stty-after"), dir.read("stty-before"));
}

// Frame glyphs follow the locale: Unicode under UTF-8; otherwise the terminal's own
// line-drawing set, which capture-pane -e shows as its letters between shift-out and shift-in.
TEST_F(OnTerminal, FrameGlyphsFollowTheLocale) {
  struct Case {
    const char* environment;
    std::string firstLine, secondLine;  // in the capture with colours, less its SGR sequences
  };
  const std::string so = "\x0e", si = "\x0f";
  for (const Case& c : {
           Case{"LC_ALL=C.UTF-8", "╔══╤══╗ ┌──┬──┐ µ Ω ░", "╚══╧══╝ └──┴──┘"},
           // Double lines have no line-drawing equivalent: single ones stand in.
           Case{"LC_ALL=C",
                so + "lqqwqqk" + si + " " + so + "lqqwqqk" + si + " u O " + so + "a" + si,
                so + "mqqvqqj" + si + " " + so + "mqqvqqj" + si},
       }) {
    SCOPED_TRACE(c.environment);
    TempDir own;
    std::filesystem::create_directories(own / "bin");
    TmuxSession tmux(own, recordedRun(own, builtProgram("terminal_demo"), c.environment));
    ASSERT_TRUE(tmux.waitFor("Type: ")) << tmux.screen();
    std::string coloured = tmux.screenWithColours();
    EXPECT_NE(coloured.find(c.firstLine + "\n"), std::string::npos) << coloured;
    EXPECT_NE(coloured.find(c.secondLine + "\n"), std::string::npos) << coloured;
  }
}

// DOS colour numbers are not the terminal's: 4 is red, 6 brown, 3 cyan, 12 light red.
TEST_F(OnTerminal, DosColoursMapToTheTerminalsAndBrightFallsBackToBoldOnEight) {
  struct Case {
    const char* term;
    Style yellowOnBlue, redOnBrown, blinkingLightRedOnCyan;
  };
  for (const Case& c : {
           Case{"", {11, 4}, {1, 3}, {9, 6, false, true}},
           Case{"TERM=screen", {3, 4, true}, {1, 3}, {1, 6, true, true}},
       }) {
    SCOPED_TRACE(c.term);
    TempDir own;
    std::filesystem::create_directories(own / "bin");
    TmuxSession tmux(own, recordedRun(own, builtProgram("terminal_demo"), c.term));
    ASSERT_TRUE(tmux.waitFor("Type: ")) << tmux.screen();
    std::string coloured = tmux.screenWithColours();
    EXPECT_EQ(styleOf(coloured, "╔"), c.yellowOnBlue);
    EXPECT_EQ(styleOf(coloured, "red on brown"), c.redOnBrown);
    EXPECT_EQ(styleOf(coloured, "blinking"), c.blinkingLightRedOnCyan);
  }
}

TEST_F(OnTerminal, LineEditingTakesEscBackspaceAndIgnoresArrowsAndFunctionKeys) {
  TmuxSession& tmux = start("terminal_demo");
  ASSERT_TRUE(tmux.waitFor("Type: ")) << tmux.screen();
  tmux.type("abc");
  ASSERT_TRUE(tmux.waitFor("Type: abc")) << tmux.screen();
  tmux.press("Escape");  // a lone Esc clears the line, once no sequence follows it
  ASSERT_TRUE(tmux.waitForScreen([](const std::string& screen) {
    return screen.find("Type: abc") == std::string::npos;
  })) << tmux.screen();
  tmux.type("dex");
  tmux.press("BSpace");
  for (const char* key : {"Up", "Down", "Right", "F2", "F12", "Insert", "Delete", "End"})
    tmux.press(key);
  tmux.type("f");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("Enter to end: ")) << tmux.screen();
  EXPECT_EQ(tmux.line(5), "Type: def");
  EXPECT_EQ(tmux.line(6), "[def]");
  tmux.press("Enter");
  EXPECT_EQ(status(), "0\n");
  expectTerminalAsFound();
}

// The keys of a terminal whose sequences do not follow the usual shape, as the terminal's
// description gives them: the Linux console's F1 to F5 are Esc [ [ A to Esc [ [ E.
TEST_F(OnTerminal, FunctionKeysOfTheLinuxConsoleTypeNothing) {
  TmuxSession& tmux = start("terminal_demo", "TERM=linux");
  ASSERT_TRUE(tmux.waitFor("Type: ")) << tmux.screen();
  tmux.type("d");
  for (char key : std::string_view("ABCDE")) tmux.type(std::string("\x1b[[") + key);
  tmux.type("\x1b[1~\x1b[4~");  // Home and End there
  tmux.type("e");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("Enter to end: ")) << tmux.screen();
  EXPECT_EQ(tmux.line(6), "[de]");
  tmux.press("Enter");
  EXPECT_EQ(status(), "0\n");
}

// On a terminal of just 25 rows the last page keeps its row 25 after the program: the
// shell's next words go below it, not over it.
TEST_F(OnTerminal, TheLastPageStaysWholeAboveWhatTheShellWritesNext) {
  TmuxSession& tmux = startAtMenu();
  tmux.press("BSpace");
  tmux.press("BSpace");
  tmux.type("5");  // the check-out procedure asks on row 25
  tmux.press("Enter");
  const std::string question = "            Do you wish to return to the Main Menu   <Y/Q>  ? ";
  ASSERT_TRUE(tmux.waitFor(question)) << tmux.screen();
  ASSERT_EQ(tmux.line(25), question.substr(0, question.size() - 1));
  tmux.type("abc");
  ASSERT_TRUE(tmux.waitFor(question + "abc")) << tmux.screen();
  tmux.press("C-c");
  EXPECT_EQ(status(), "130\n");
  ASSERT_TRUE(tmux.waitFor("shell> ")) << tmux.screen();
  EXPECT_EQ(tmux.line(24), question + "abc");
  EXPECT_EQ(tmux.line(25), "shell>");
  EXPECT_EQ(tmux.line(22), "Keep to the design.") << tmux.screen();
  expectTerminalUsable();
}

// What lies beside the page, and the too-small notice, keep the terminal's own colours
// (not black, which stands out on a light terminal).
TEST_F(OnTerminal, OutsideThePageTheTerminalKeepsItsOwnColours) {
  TmuxSession& tmux = startAtMenu();
  tmux.resize(60, 20);
  ASSERT_TRUE(tmux.waitFor("Terminal too small")) << tmux.screen();
  EXPECT_EQ(styleOf(tmux.screenWithColours(), "Terminal too small"), Style{});
  tmux.resize(100, 30);
  ASSERT_TRUE(tmux.waitFor("MAIN MENU")) << tmux.screen();
  // The first row is blank blue, 80 cells wide; what follows it is as the terminal had it.
  std::string coloured = tmux.screenWithColours();
  std::string firstRow = coloured.substr(0, coloured.find('\n'));
  EXPECT_EQ(firstRow.find("\x1b[40m"), std::string::npos) << firstRow;
  EXPECT_EQ(firstRow.find("\x1b[37m"), std::string::npos) << firstRow;
}

// With the pages going through a pipe (to keep a log) but the keys typed on the terminal,
// the terminal makes the user end a single-key answer with Enter: that Enter is no answer to
// the next question.
TEST_F(OnTerminal, PagesThroughAPipeWithKeysFromTheTerminalTakeOneAnswerALine) {
  std::filesystem::create_directories(dir / "bin");
  session = std::make_unique<TmuxSession>(
      dir, "exec env " + searchPath() + " sh -c " +
               shellQuote(shellQuote(builtProgram("quendral").string()) + " | cat; sleep 60"));
  TmuxSession& tmux = *session;
  ASSERT_TRUE(tmux.waitFor(titleQuestion)) << tmux.screen();
  for (const char* answer : {"y", "1", "432", "10", "M", "4", "20", "3", "Y"}) {
    tmux.type(answer);
    tmux.press("Enter");
  }
  ASSERT_TRUE(tmux.waitFor("Do you want a hard copy ?")) << tmux.screen();
  tmux.type("x");  // not one of the keys: the prompt line again
  tmux.press("Enter");
  tmux.type("N");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("Continue with element length  <Y/N/Q(quit)> ?")) << tmux.screen();
  tmux.type("N");  // abandons the report: back to the menu
  tmux.press("Enter");
  EXPECT_TRUE(tmux.waitFor(menuQuestion, std::chrono::seconds(5))) << tmux.screen();
}

// Another process writing to the terminal spoils the page; Ctrl-L draws it afresh, and is
// no key for the program.
TEST_F(OnTerminal, CtrlLDrawsThePageAfreshOverWhatOthersWrote) {
  TmuxSession& tmux = startAtMenu();
  std::string page = tmux.screen();
  std::pair<int, int> cursor = tmux.cursor();
  {
    std::ofstream tty(tmux.paneTty());
    tty << "\r\nBACKGROUND NOISE" << std::flush;
  }
  ASSERT_TRUE(tmux.waitFor("BACKGROUND NOISE")) << tmux.screen();
  tmux.press("C-l");
  ASSERT_TRUE(tmux.waitForScreen([&](const std::string& screen) { return screen == page; }))
      << tmux.screen();
  EXPECT_EQ(tmux.cursor(), cursor);
  tmux.press("BSpace");
  tmux.press("BSpace");
  tmux.type("8");
  tmux.press("Enter");
  EXPECT_TRUE(tmux.waitFor(terminationQuestion)) << tmux.screen();
}

// A printer that goes away in the middle of a printout (the reader of a pipe ends) is a
// printer error that the user answers, not the end of the program in the terminal's back.
TEST_F(OnTerminal, APrinterThatGoesAwayIsAPrinterErrorNotTheEnd) {
  std::filesystem::path fifo = dir / "printer";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A reader that takes nothing: the printout fills the pipe, kept small, and waits.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
  TmuxSession& tmux = start("quendral", "LPT1=" + shellQuote(fifo.string()));
  ASSERT_TRUE(tmux.waitFor(titleQuestion)) << tmux.screen();
  for (const char* answer : {"y", "1", "432", "48", "M", "4", "20", "3", "Y"}) {
    tmux.type(answer);
    tmux.press("Enter");
  }
  ASSERT_TRUE(tmux.waitFor("Do you want a hard copy ?")) << tmux.screen();
  tmux.type("Y");
  ASSERT_TRUE(tmux.waitFor("Continue with element length")) << tmux.screen();
  tmux.press("Enter");  // 48 element lengths: more than the pipe holds
  // Full: a printer line more would not fit.
  ASSERT_TRUE(waitUntil([&] {
    int queued = 0;
    return ::ioctl(reader, FIONREAD, &queued) == 0 && queued > 4096 - 80;
  })) << tmux.screen();
  ::close(reader);
  ASSERT_TRUE(tmux.waitFor("***** PRINTER ERROR *****")) << tmux.screen();
  EXPECT_NE(tmux.screen().find(fifo.string() + ": Broken pipe"), std::string::npos)
      << tmux.screen();
  tmux.type("A");  // give the printout up: back to the menu
  ASSERT_TRUE(tmux.waitFor(menuQuestion)) << tmux.screen();
  tmux.type("8");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(terminationQuestion)) << tmux.screen();
  tmux.type("Y");
  tmux.press("Enter");
  EXPECT_EQ(status(), "0\n");
  expectTerminalAsFound();
  expectTerminalUsable();
}

}  // namespace
