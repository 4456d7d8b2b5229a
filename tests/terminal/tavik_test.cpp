// Tavik on a real terminal and through a pipe: its frames, a design, and the black exit page
// left on a terminal given back as it was found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/process.hpp"
#include "tests/terminal/on_terminal.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

// Drives the built program both in a tmux session, where the painted screen, the colours and the
// cursor can be read, and through a pipe, where the pages are plain text. On the terminal each
// step types an answer and then waits for text that shows the next page is up, because typing and
// drawing run side by side. This prompt is the sign that the menu is ready. Both terminal tests
// leave with 99, read the exit status and then check that the terminal was restored and still
// works.
constexpr std::string_view selection = "          Selection: ";

// An empty text sends a bare Enter, which is how pages are left. It does not wait for the program,
// so the caller has to wait for the new page before reading the screen.
void answer(TmuxSession& tmux, std::string_view text) {
  tmux.type(text);
  tmux.press("Enter");
}

// Counts the bytes that begin a UTF-8 character: ╔ is E2 95 94, of which only E2 counts. This
// equals the width on screen as long as each character fills one cell, as the frame glyphs here
// do.
size_t columns(const std::string& line) {
  size_t count = 0;
  for (unsigned char c : line) count += (c & 0xC0) != 0x80;
  return count;
}

TEST_F(ProgramOnTerminal, TavikDrawsItsFramesShowsADesignAndEndsOnItsExitPage) {
  TmuxSession& tmux = start("tavik", "LC_ALL=C.UTF-8");
  ASSERT_TRUE(tmux.waitFor("<enter> to continue...")) << tmux.screen();
  EXPECT_EQ(
      tmux.line(7), "          ╔" + [] {
        // Built in a loop because the glyph is several bytes long and std::string's repeat
        // constructor takes a single char. Ten spaces, a corner, 52 glyphs and a corner give the
        // 64 columns checked for rows 7 to 15.
        std::string border;
        for (int i = 0; i < 52; ++i) border += "═";
        return border;
      }() + "╗");
  EXPECT_EQ(columns(tmux.paintedLine(25)), 80u);  // the whole page is blue, row 25 too
  for (int row = 7; row <= 15; ++row) EXPECT_EQ(columns(tmux.line(row)), 64u) << row;
  EXPECT_EQ(styleOf(tmux.screenWithColours(), "TAVIK v1.7")->bg, ansiBlue);

  answer(tmux, "");
  ASSERT_TRUE(tmux.waitFor(selection)) << tmux.screen();
  // Ten spaces, three vertical strokes and two fields of 29 cells make 71. A row whose padding was
  // counted in bytes instead of characters would miss this.
  for (int row = 5; row <= 20; ++row) EXPECT_EQ(columns(tmux.line(row)), 71u) << row;
  EXPECT_EQ(tmux.line(12),
            "          ║ <4> Bobtail Curtain         ╟─────────────────────────────╢");
  // Column first, then row, both counted from 1: the prompt is 21 characters long, so the answer
  // starts in column 22.
  EXPECT_EQ(tmux.cursor(), std::make_pair(22, 22));

  answer(tmux, "0");
  ASSERT_TRUE(tmux.waitFor(" Enter design frequency <mhz>: ")) << tmux.screen();
  answer(tmux, "14.2");
  ASSERT_TRUE(tmux.waitFor(" <enter> for Main Menu...")) << tmux.screen();
  // The figures can be checked by hand: 300 / 14.2 is 21.127, and 44.35 ft times 0.3048 is 13.52
  // m.
  EXPECT_EQ(tmux.line(6), " freq  : 14.200 mhz");
  EXPECT_EQ(tmux.line(7), " lambda: 21.127 meters");
  EXPECT_EQ(tmux.line(14), " Dimensions: A = 44.35 ft  <13.52 m>");
  answer(tmux, "");
  ASSERT_TRUE(tmux.waitFor(selection)) << tmux.screen();

  answer(tmux, "99");
  // The exit status comes first, as the terminal can be expected back in its old state only after
  // the program has ended.
  EXPECT_EQ(status(), "0\n");
  expectTerminalAsFound();
  EXPECT_EQ(dir.read("stderr"), "");  // Tavik starts nothing after it
  // The black page stays above the shell's next words.
  std::string screen = tmux.screen();
  EXPECT_NE(screen.find(" Thank you for choosing Tavik..."), std::string::npos) << screen;
  EXPECT_EQ(styleOf(tmux.screenWithColours(), "Thank you")->bg, 0);
  expectTerminalUsable();
}

TEST(TavikThroughAPipe, PagesAtEachPromptAndTheExitPageLast) {
  // Enter for the title, 0 for the design, its frequency, Enter to leave the result, and 99 to
  // exit.
  Finished result = runPiped({builtProgram("tavik").string()}, "\n0\n14.2\n\n99\n",
                             {{"PATH", "/usr/bin:/bin"}, {"LC_ALL", "C.UTF-8"}});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  // No escape byte at all, so neither colours nor cursor movements get into a pipe or a file.
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  std::vector<std::vector<std::string>> pages = plainPages(result.out);
  // Title, menu, frequency, result, menu, and the exit page at the end.
  ASSERT_EQ(pages.size(), 6u) << result.out;
  EXPECT_EQ(pages[0][16], "                          <enter> to continue...");
  EXPECT_EQ(pages[3][13], " Dimensions: A = 44.35 ft  <13.52 m>");
  EXPECT_EQ(pages[5][1], " Thank you for choosing Tavik...");

  // The input now stops while the result page waits for Enter. That must end the program with an
  // error instead of leaving it waiting.
  result = runPiped({builtProgram("tavik").string()}, "\n0\n14.2\n", {{"PATH", "/usr/bin:/bin"}});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "tavik: input ended before the program did\n");
}

// Every entry of the menu once, the unlisted ones too, on the built program: each step types
// an answer and waits for what it brings, and the session ends on a restored terminal.
TEST_F(ProgramOnTerminal, TavikRunsEveryMenuEntry) {
  // One answer and a text that its page must show. An empty shows means that the answer leads
  // straight back to the menu, so there is no page to wait for.
  struct Step {
    const char* typed;
    const char* shows;
  };
  // Each entry starts at the menu with its number. Those with a submenu end by typing 9 with an
  // empty shows; the designs end on a page that still wants an Enter. Some results follow from the
  // answers: 50 and 75 ohms give the root of 3750, 61.24; 10 µH with 100 pF resonates at 5032.921
  // kHz; a quarter wave at 14.2 MHz with a velocity factor of 0.66 is 246 x 0.66 / 14.2 = 11.434
  // ft.
  const std::vector<std::vector<Step>> entries = {
      {{"0", "Enter design frequency"}, {"14.2", "Dimensions: A = 44.35 ft"}},
      {{"1", "Enter design frequency"},
       {"7.1", "Dimensions:  A = 65.92 ft"},
       {"", "Three Half Waves cont."}},
      {{"2", "Enter design frequency"},
       {"14.2", "W8JK or Lazy H Design"},
       {"", "W8JK array cont."}},
      {{"3", "Enter design frequency"}, {"14.2", "main lobe"}, {"", "ZL-Special <HB9CV> cont."}},
      {{"4", "Enter design frequency"}, {"14.2", "<feed>"}, {"", "<<<<< WARNING >>>>>"}},
      {{"5", "Enter design frequency"},
       {"14.2", "Array may be extended"},
       {"", "Bruce Array cont."}},
      {{"6", "Enter design frequency"}, {"14.2", "<= C"}, {"", "Sterba Curtain cont."}},
      {{"7", "Enter design frequency"},
       {"14.2", "Vertical spacing is 1/2 wavelength"},
       {"", "Curtain array cont."}},
      {{"8", "Enter design frequency"}, {"21.2", "Spacing : 9.28 ft"}},
      {{"9", "Enter lowest design frequency"},
       {"14", "Enter highest design frequency"},
       {"21.45", "E = 18.50 ft"},
       {"", "array ZO       570.77 Ohms"}},
      {{"10", "Enter design frequency"},
       {"14.2", "Director       = 32.50 ft"},
       {"", "QZ4N design parameters:"}},
      {{"11", "3 Element Short Yagi Design"}, {"", "<enter> for Main Menu..."}},
      {{"12", "Enter design frequency"},
       {"14.2", "Enter desired wave angle"},
       {"20", "length per side   = 296.192 ft"}},
      {{"13", "Enter design frequency"},
       {"14.2", "C = 11.535 ft"},
       {"", "Linear Loaded Vertical cont."}},
      {{"14", "Tavik v1.7  -  High Frequency Antenna Design"}},
      {{"15", "Enter north latitude"},
       {"40", "Enter west longitude"},
       {"75", "Enter day number"},
       {"172", "SunSet  = 32 UTC"},
       {"9", ""}},
      {{"16", "Enter load impedance"},
       {"50", "Enter source impedance"},
       {"75", "<Zt> = 61.24"},
       {"9", ""}},
      {{"17", "<3> General Information"},
       {"1", "Enter solar flux value"},
       {"65", "1.71"},
       {"", "Enter solar flux value"},
       {"0", "<3> General Information"},
       {"9", ""}},
      {{"18", "<3>  Find F from L and C"},
       {"3", "Enter L"},
       {"10", "Enter C"},
       {"100", "5032.921 kHz"},
       {"9", ""}},
      {{"19", "<1> Open-wire Dimensions"},
       {"2", "Enter design frequency"},
       {"14.2", "Enter velocity factor"},
       {"0.66", "1/4 Wave   = 11.434 ft"},
       {"9", ""}},
      {{"666", "GOTCHA !!!"}, {"", ""}},
  };
  // All entries share one session, so an entry that failed to return to the menu would upset those
  // after it.
  TmuxSession& tmux = start("tavik", "LC_ALL=C.UTF-8");
  ASSERT_TRUE(tmux.waitFor("<enter> to continue...")) << tmux.screen();
  answer(tmux, "");
  for (const std::vector<Step>& steps : entries) {
    SCOPED_TRACE(steps.front().typed);
    ASSERT_TRUE(tmux.waitFor(selection)) << tmux.screen();
    for (const Step& step : steps) {
      answer(tmux, step.typed);
      if (*step.shows) {
        ASSERT_TRUE(tmux.waitFor(step.shows)) << step.typed << ":\n" << tmux.screen();
      }
    }
    // Back at the menu: a page of its own, drawn afresh.
    if (*steps.back().shows) answer(tmux, "");
    // Asks for the exit entry and the prompt on the same screen, so that the next number is typed
    // into the main menu and not into some other question.
    ASSERT_TRUE(tmux.waitForScreen([](const std::string& screen) {
      return screen.find("<99> Exit to DOS") != std::string::npos &&
             screen.find("Selection:") != std::string::npos;
    })) << tmux.screen();
  }
  answer(tmux, "99");
  EXPECT_EQ(status(), "0\n");
  expectTerminalAsFound();
  expectTerminalUsable();
}

}  // namespace
