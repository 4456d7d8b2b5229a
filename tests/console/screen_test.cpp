/*
 * Checks the page itself and the print rules on top of it. The Screen tests move the cursor and
 * write directly, then compare cells, rows and the cursor; rows and columns count from 1 on a page
 * of 25 by 80. The PrintRules tests go through printed(), which gives their statements a
 * PrintConsole in a session, and they check the live screen between statements.
 */
#include "console/screen/screen.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/session_run.hpp"

namespace console {
namespace {

TEST(Screen, ClearUsesTheBackgroundAndHomesTheCursor) {
  Screen s;
  s.setForeground(14);
  s.setBackground(1);
  s.locate(10, 10);
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.column(), 1);
  // The corner farthest from the cursor's home shows that the whole page took the colours.
  EXPECT_EQ(s.at(25, 80), (Cell{U' ', 14, 1, false}));
}

TEST(Screen, ColoursBlinkAndBrightBackgrounds) {
  Screen s;
  // 31 is 16 + 15: the 16 turns on blinking and 15 is the colour. For the background 9 is 8 + 1,
  // and only the 1 is kept.
  s.setForeground(31);  // blinking bright white
  s.setBackground(9);   // shows as blue
  s.put(U'*');
  EXPECT_EQ(s.at(1, 1), (Cell{U'*', 15, 1, true}));
  s.setForeground(14);  // foreground alone keeps the background
  s.put(U'x');
  EXPECT_EQ(s.at(1, 2), (Cell{U'x', 14, 1, false}));
}

TEST(Screen, WrapsAtColumn80AndScrollsAtTheBottom) {
  Screen s;
  // The b fills column 80, and the page scrolls at once, without waiting for the next character.
  s.locate(25, 79);
  s.write("ab");
  EXPECT_EQ(s.rowText(24), std::string(78, ' ') + "ab");  // the page moved up one row
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.column(), 1);
  s.write("c");
  EXPECT_EQ(s.rowText(25), "c");
}

TEST(Screen, AReservedBottomRowIsNeverWrittenOrScrolled) {
  Screen s(24);
  // Row 25 is out of reach with 24 rows in use, so the cursor stops at row 24.
  s.locate(25, 1);
  EXPECT_EQ(s.row(), 24);
  s.write("last");
  s.newLine();
  EXPECT_EQ(s.rowText(23), "last");
  EXPECT_EQ(s.rowText(24), "");
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.rowText(25), "");
}

TEST(Screen, ClearRowsLeavesTheCursorAndNeverScrolls) {
  Screen s(24);
  for (int row = 1; row <= 24; ++row) {
    s.locate(row, 1);
    s.write("row");
  }
  s.locate(3, 5);
  // The range runs past the last usable row and is cut there: rows 22 to 24 are cleared.
  s.clearRows(22, 30);
  EXPECT_EQ(s.rowText(21), "row");
  EXPECT_EQ(s.rowText(22), "");
  EXPECT_EQ(s.rowText(24), "");
  EXPECT_EQ(s.rowText(1), "row");
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.column(), 5);
}

TEST(Screen, CodePageGlyphsAsUnicode) {
  Screen s;
  s.write("╔═╗ µ Ω");
  EXPECT_EQ(s.rowText(1), "╔═╗ µ Ω");
  // Seven glyphs take seven columns, however many bytes each has in UTF-8.
  EXPECT_EQ(s.column(), 8);
}

TEST(Screen, ControlCharactersShowAsBlanks) {
  Screen s;
  // Each control character takes one blank, the tab included, and the rest of an escape sequence
  // stays as plain text. U+0085 is two bytes in UTF-8 but still one blank.
  s.write("a\x1b[2J\tb\x7f\u0085c");
  EXPECT_EQ(s.rowText(1), "a [2J b  c");
}

// The print rules on the screen: zones, tab, the item that does not fit. `statements` print
// on a console of their own.
void printed(const std::function<void(PrintConsole&, Screen&)>& statements) {
  suite_test::SessionRun run([&](PrintConsole& con) { statements(con, con.screen()); }, {});
  // Had the statements stopped early, the checks inside them would have been skipped silently.
  EXPECT_TRUE(run.ended);
}

TEST(PrintRules, ZonesStartEvery14ColumnsAndEndAt57) {
  printed([](PrintConsole& con, Screen& screen) {
    // Zones start at columns 1, 15, 29, 43 and 57. A positive number begins with a blank for its
    // sign, so 16.78618 has its first digit in column 16.
    con.print(146, zone, 16.78618f, zone, 39.03293f, zone, 1.100203f, zone, 0.25f);
    EXPECT_EQ(screen.rowText(1), " 146" + std::string(11, ' ') + "16.78618" + std::string(6, ' ') +
                                     "39.03293" + std::string(6, ' ') + "1.100203" +
                                     std::string(6, ' ') + ".25");
    con.print("x", zone);
    EXPECT_EQ(screen.column(), 15);
    // Column 57 starts the last zone, so the next one is on the following line; from column 56 it
    // is still ahead on the same line.
    screen.locate(3, 57);
    con.print(zone);
    EXPECT_EQ(screen.row(), 4);
    EXPECT_EQ(screen.column(), 1);
    screen.locate(5, 56);
    con.print(zone, "z");
    EXPECT_EQ(screen.rowText(5), std::string(56, ' ') + "z");
  });
}

TEST(PrintRules, TabMovesRightOrToTheNextLine) {
  printed([](PrintConsole& con, Screen& screen) {
    con.print("   REFLECTOR", tab(30), "344.90");
    EXPECT_EQ(screen.rowText(1), "   REFLECTOR" + std::string(17, ' ') + "344.90");
    // The second text starts at column 29 and ends at 52, leaving the cursor at 53. Column 51 is
    // behind it, so the tab goes to column 51 of the next line.
    con.print("      DIPOLE DIAMETER ", zone, "      ARM LENGTH        ", tab(51), 246);
    EXPECT_EQ(screen.rowText(2), "      DIPOLE DIAMETER" + std::string(13, ' ') + "ARM LENGTH");
    EXPECT_EQ(screen.rowText(3), std::string(50, ' ') + " 246");
    // The cursor already stands at column 4, so this tab neither moves nor breaks the line.
    con.print("abc", tab(4), "d");
    EXPECT_EQ(screen.rowText(4), "abcd");
  });
}

TEST(PrintRules, AnItemThatDoesNotFitStartsTheNextLine) {
  printed([](PrintConsole& con, Screen& screen) {
    // From column 20 there are 61 columns left, too few for the 68 of the line.
    screen.locate(10, 20);
    std::string line = "          THE TOTAL NUMBER OF ELEMENTS THIS PROGRAM CAN HANDLE IS 48";
    ASSERT_EQ(line.size(), 68u);
    con.print(line);
    EXPECT_EQ(screen.rowText(10), "");
    EXPECT_EQ(screen.rowText(11), line);
    // At column 1 a long item just wraps.
    screen.locate(15, 1);
    con.print(std::string(85, '*'));
    EXPECT_EQ(screen.rowText(15), std::string(80, '*'));
    EXPECT_EQ(screen.rowText(16), "*****");
    // Numbers are items too, trailing blank included.
    screen.locate(20, 75);
    // The number takes nine columns with its two blanks, and six are left from column 75.
    con.print(1234567);
    EXPECT_EQ(screen.rowText(21), " 1234567");
  });
}

TEST(PrintRules, TrailingSeparatorsKeepTheLineOpen) {
  printed([](PrintConsole& con, Screen& screen) {
    con.print("a", keepLine);
    con.print("b");
    con.print();
    con.print("c");
    EXPECT_EQ(screen.text().substr(0, 7), "ab\n\nc\n\n");
  });
}

}  // namespace
}  // namespace console
