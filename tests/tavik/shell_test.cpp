/*
 * Runs the program on scripted answers, one for each wait, and compares the pages seen at those
 * waits with the expected text. TavikRun starts at the title page and supplies its Enter itself,
 * so answers begin at the main menu, while ScreenRun opens one design screen on a fresh state. A
 * page is picked by the question it waits on, with an index from 0 where the same question comes
 * up again. Rows and columns count from 1, and row 1 is blank on the pages compared, so each
 * expected text opens with a line break.
 */
#include "tavik/shell.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/format/utf8.hpp"
#include "console/screen/colours.hpp"
#include "tavik/designs/designs.hpp"
#include "tests/support/decimal_comma.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;

// Counts characters, not bytes: a frame character takes three bytes in UTF-8, so size() on the row
// itself would be far too large. Leading blanks count too, so the result is the column of the
// right edge.
size_t columns(const std::string& row) {
  return console::decodeUtf8(row).size();
}

TEST(TavikShell, TitleAndMenuPages) {
  SessionRun r = TavikRun({"99"});
  EXPECT_EQ(r.pages().front().text(), suite_test::page(R"(





          ╔════════════════════════════════════════════════════╗
          ║                                                    ║
          ║                    TAVIK v1.7                      ║
          ║                                                    ║
          ║           High Frequency Antenna Design            ║
          ║                                                    ║
          ║        Antenna Suite 2026 - HF wire designs        ║
          ║                                                    ║
          ╚════════════════════════════════════════════════════╝

                          <enter> to continue...
)"));
  // This is the second wait of the run: TavikRun's own Enter has left the title page, and 99 is
  // still to be typed.
  const console::Screen& menu = r.asking("Selection:");
  EXPECT_EQ(menu.text(), suite_test::page(R"(



          ╔═══════════════════════════════════════════════════════════╗
          ║                        TAVIK v1.7                         ║
          ╠═════════════════════════════╦═════════════════════════════╣
          ║ <0> Extended Double Zepp    ║ <10> QZ4N 3-el Wire Yagi    ║
          ║ <1> 3-Element Collinear     ║ <11> 3 Element Short Yagi   ║
          ║ <2> W8JK or Lazy H          ║ <12> Horizontal Rhombic     ║
          ║ <3> ZL-Special (HB9CV)      ║ <13> Linear Loaded Vertical ║
          ║ <4> Bobtail Curtain         ╟─────────────────────────────╢
          ║ <5> Bruce Array             ║ <15> Find Sunrise / Sunset  ║
          ║ <6> Sterba Curtain          ║ <16> Find 1/4 Wave Z-xfmr   ║
          ║ <7> 2 x 2 Dipole Curtain    ║ <17> SF <=> Sunspot Number  ║
          ║ <8> Two Element Quad        ║ <18> LCF Calculations       ║
          ║ <9> 5-el Log Periodic Yagi  ║ <19> Xmission Line Design   ║
          ╠═════════════════════════════╬═════════════════════════════╣
          ║  Antenna Suite 2026 edition ║ <99> Exit to DOS            ║
          ╚═════════════════════════════╩═════════════════════════════╝

          Selection:
)"));
  // The text comparison alone would accept a ragged frame if the expected text had the same fault,
  // so the right edge is measured as well. The title frame is 54 wide after 10 blanks, which gives
  // 64; the menu frame is 61 wide, which gives 71.
  for (int row = 7; row <= 15; ++row) EXPECT_EQ(columns(r.pages().front().rowText(row)), 64u);
  for (int row = 5; row <= 20; ++row) EXPECT_EQ(columns(menu.rowText(row)), 71u);
  // The page is blue, the foreground the terminal's own.
  EXPECT_EQ(menu.at(25, 80).bg, console::colour::blue);
  // Row 5, column 11 is the top left corner of the menu frame, so a drawn character is tested here
  // and not a blank.
  EXPECT_EQ(menu.at(5, 11).fg, console::Cell::terminalForeground);
}

TEST(TavikShell, TheTitleTakesAnyLine) {
  // Built by hand because TavikRun always answers the title page with an empty line, and here that
  // page must get text.
  SessionRun r = suite_test::SessionRun(
      [](console::Screen& screen, console::Host& host) {
        console::WriteConsole con(screen, host);
        runTavik(con);
      },
      {"anything at all", "99"});
  EXPECT_TRUE(r.ended);
  EXPECT_TRUE(r.asked("Selection:"));
}

// A number the menu does not have draws the menu again at once, with no message and no
// tone, however many digits it has: it never wraps round to an entry.
TEST(TavikShell, SelectionsNotInTheMenuRedrawIt) {
  // 20 and 100 lie just past the listed numbers. In 16 bits 65536 would turn into 0, 65635 into 99
  // (65635 - 65536) and -32769 into 32767; the last number does not fit in 64 bits either.
  for (const char* number :
       {"20", "100", "-1", "65536", "65635", "-32769", "99999999999999999999"}) {
    SCOPED_TRACE(number);
    SessionRun r = TavikRun({number, "99"});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.tones(), 0);
    // Index 1 is the menu drawn after the refused number. If that number had been taken for 99,
    // the run would have ended without a second menu.
    const console::Screen& again = r.asking("Selection:", 1);
    EXPECT_EQ(again.rowText(22), "          Selection:");
    EXPECT_EQ(again.text(), r.asking("Selection:", 0).text());
  }
}

// How a selection is read: the first number on the line, a sign or leading zero allowed; an
// empty line waits on the next row; a word that is not a number sounds the tone and waits on
// the next row too.
TEST(TavikShell, SelectionsAreReadAsWholeNumbers) {
  // Reading stops after the first number, so the words behind it do no harm.
  SessionRun words = TavikRun({"99 and goodbye"});
  EXPECT_TRUE(words.ended);
  SessionRun sign = TavikRun({"+14", "", "99"});
  EXPECT_TRUE(sign.asked(" <enter> for Main Menu..."));
  SessionRun zero = TavikRun({"014", "", "99"});
  EXPECT_TRUE(zero.asked(" <enter> for Main Menu..."));

  // The question stands on row 22. The empty line moves the wait to row 23, "abc" is typed there
  // and moves it to 24, and "9.5" moves it to 25, where 99 is read. "9.5" is refused as a whole
  // and not cut down to 9.
  SessionRun waits = TavikRun({"", "abc", "9.5", "99"});
  EXPECT_TRUE(waits.ended);
  EXPECT_EQ(waits.tones(), 2);  // "abc" and "9.5"
  const console::Screen& last = waits.pages().back();
  EXPECT_EQ(last.rowText(22), "          Selection:");
  EXPECT_EQ(last.rowText(23), "abc");
  EXPECT_EQ(last.rowText(24), "9.5");
  EXPECT_EQ(last.row(), 25);
}

// 14 and 666 work although the drawn menu does not list them.
TEST(TavikShell, AboutAndHiddenScreens) {
  SessionRun r = TavikRun({"14", "", "666", "", "99"});
  EXPECT_TRUE(r.ended);
  const console::Screen& about = r.asking(" <enter> for Main Menu...");
  EXPECT_EQ(about.rowText(2), " Tavik v1.7  -  High Frequency Antenna Design");
  EXPECT_EQ(about.rowText(7), "");
  EXPECT_EQ(about.rowText(8), " Part of the Antenna Suite, with QUENDRAL, ORVA and NURIK:");
  EXPECT_EQ(about.rowText(9), " four programs for radio amateurs who build their own antennas.");
  EXPECT_EQ(about.rowText(10), "");
  EXPECT_EQ(about.rowText(19), " 73, and good DX!");
  EXPECT_EQ(about.rowText(21), " <enter> for Main Menu...");

  const console::Screen& hidden = r.asking(" <enter> and return to the Real world...");
  EXPECT_EQ(hidden.text(), suite_test::page(R"(
 GOTCHA !!!

 I knew someone was bound to try menu option <666>.
 Since I was pushing a deadline <ha ha> on this release
 I didn`t have time to create a "flashing monster" screen.

 Now you`ll have to look for the next version to see what
 I came up with!

 <enter> and return to the Real world...
)"));
  // The bottom right corner lies far from the text, so its colour shows that the whole page was
  // filled.
  EXPECT_EQ(hidden.at(25, 80).bg, console::colour::red);
  EXPECT_EQ(r.tones(), 1);
  // Menu 0 took the 14, menu 1 the 666, and menu 2 waits for 99. It has to be blue again: the red
  // must not outlive the hidden page.
  EXPECT_EQ(r.asking("Selection:", 2).at(25, 80).bg, console::colour::blue);
}

TEST(TavikShell, NinetyNineEndsOnTheBlackExitPage) {
  SessionRun r = TavikRun({"99"});
  EXPECT_TRUE(r.ended);
  // Nothing typed may be left over once the program has ended.
  EXPECT_EQ(r.host.keysLeft(), 0u);
  // The exit page waits for no answer, so it is read from the final screen and not from the pages
  // of the run.
  EXPECT_EQ(r.screen.text(), suite_test::page(R"(
 Thank you for choosing Tavik...

 Tavik is part of the Antenna Suite, for radio amateurs who build.
 May all your wires come out at resonance.  73!
)"));
  EXPECT_EQ(r.screen.at(1, 1).bg, console::colour::black);
  EXPECT_EQ(r.screen.at(25, 80).bg, console::colour::black);
  // The last line of text is on row 5, so the cursor is left below one blank row.
  EXPECT_EQ(r.screen.row(), 7);
}

// The frequency entry of every design screen: the messages after the tone, a blank line, and
// the question again below; a number with words after it, in any locale.
TEST(DesignFrequency, EntriesOutsideTheBandAreAskedAgain) {
  inBothLocales([](const char*) {
    // 30 itself is refused, since the limit is exclusive. The five refused entries make the five
    // tones; the sixth is read as 14.2 and gives lambda = 300 / 14.2 = 21.127.
    SessionRun r = ScreenRun(ExtendedDoubleZeppScreen,
                             {"30", "45", "0", "-7", "nonsense", "14.2 MHz please", ""});
    EXPECT_EQ(r.tones(), 5);
    const console::Screen& result = r.asking(" <enter> for Main Menu...");
    EXPECT_EQ(result.rowText(6), " freq  : 14.200 mhz");
    EXPECT_EQ(result.rowText(7), " lambda: 21.127 meters");
    // The last wait is the result page, so the one before it is where 14.2 was typed, with all the
    // refusals still in view.
    const console::Screen& input = r.pages().at(r.pages().size() - 2);
    // The cut ends after the 8 letters of "nonsense" and the line break. A word, unlike a number
    // outside the band, brings no message and no new question.
    EXPECT_EQ(input.text().substr(0, input.text().find("nonsense") + 9), R"(
 Tavik v1.7

 Extended Double Zepp Design

 Enter design frequency <mhz>: 30
 Entry error!  Must be < 30

 Enter design frequency <mhz>: 45
 Entry error!  Must be < 30

 Enter design frequency <mhz>: 0
 Entry error!  Must be > 0

 Enter design frequency <mhz>: -7
 Entry error!  Must be > 0

 Enter design frequency <mhz>: nonsense
)");
    EXPECT_EQ(input.row(), 19);  // the number is read on the next row
  });
  // The first two lie just inside the open limits 30 and 0; the others show that a sign and a
  // leading zero are read.
  for (const char* accepted : {"29.999", "0.001", "+5", "05"}) {
    SessionRun r = ScreenRun(ExtendedDoubleZeppScreen, {accepted, ""});
    EXPECT_TRUE(r.ended) << accepted;
    EXPECT_EQ(r.tones(), 0) << accepted;
  }
}

// A frequency so near 0 that its lengths leave the range of a double is refused as too small
// (it is above 0); the smallest that still has lengths shows them whole.
TEST(DesignFrequency, FrequenciesWithoutLengthsAreTooSmall) {
  // At 1e-306 the wavelength would be 300 / 1e-306 = 3e308, above the largest double of about
  // 1.8e308, and at 1e-320 it is larger still.
  SessionRun r = ScreenRun(ExtendedDoubleZeppScreen, {"1e-320", "1e-306", ""});
  EXPECT_EQ(r.tones(), 2);
  const console::Screen& again = r.asking("Enter design frequency", 2);
  EXPECT_EQ(again.rowText(7), " Entry error!  Too small");
  EXPECT_EQ(again.rowText(10), " Entry error!  Too small");
  SessionRun tiny = ScreenRun(ExtendedDoubleZeppScreen, {"1e-300", ""});
  EXPECT_EQ(tiny.tones(), 0);
  std::string page = tiny.asking(" <enter> for Main Menu...").text();
  EXPECT_EQ(page.find("Inf"), std::string::npos) << page;
  // At 1e-300 the length is about 6.3e302 feet, some 300 digits, so only its beginning is
  // compared.
  EXPECT_NE(page.find(" Dimensions: A = 629760000000"), std::string::npos) << page;
}

// Two empty answers move the wait from row 6 to row 8 without repeating the question. Page 2 is
// the wait for "7"; the answers run out on the result page, so the end of the run is not tested.
TEST(DesignFrequency, EnterAloneWaitsOnTheNextRow) {
  SessionRun r = ScreenRun(ExtendedDoubleZeppScreen, {"", "", "7"});
  const console::Screen& waiting = r.pages().at(2);
  EXPECT_EQ(waiting.rowText(6), " Enter design frequency <mhz>:");
  EXPECT_EQ(waiting.row(), 8);
  EXPECT_EQ(waiting.column(), 1);
  EXPECT_EQ(r.tones(), 0);
}

}  // namespace
}  // namespace tavik
