/*
 * Runs the interactive program: a title page, then a menu that keeps coming back until the exit
 * entry is chosen. One table ties each selection number to its label and screen, and both the
 * drawn box and the typed selection are looked up in it. A single DesignState lives in runTavik
 * and is passed by reference to the screen chosen. The screens return to the menu loop, which
 * redraws the whole box.
 */
#include "tavik/shell.hpp"

#include <string>

#include "console/screen/colours.hpp"
#include "tavik/calculators/calculators.hpp"
#include "tavik/designs/designs.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Used for the menu row, the box's bottom cell and the test that ends the loop, so the three stay
// in step.
constexpr int exitSelection = 99;

// Entries with an empty label, 14 and 666, are not drawn in the box but run when their number is
// typed.
constexpr MenuEntry menu[] = {
    {0, "Extended Double Zepp", ExtendedDoubleZeppScreen},
    {1, "3-Element Collinear", ThreeHalfWavesScreen},
    {2, "W8JK or Lazy H", LazyHScreen},
    {3, "ZL-Special (HB9CV)", ZlSpecialScreen},
    {4, "Bobtail Curtain", BobtailCurtainScreen},
    {5, "Bruce Array", BruceArrayScreen},
    {6, "Sterba Curtain", SterbaCurtainScreen},
    {7, "2 x 2 Dipole Curtain", DipoleCurtainScreen},
    {8, "Two Element Quad", TwoElementQuadScreen},
    {9, "5-el Log Periodic Yagi", LogPeriodicYagiScreen},
    {10, "QZ4N 3-el Wire Yagi", WireYagiScreen},
    {11, "3 Element Short Yagi", ShortYagiScreen},
    {12, "Horizontal Rhombic", RhombicScreen},
    {13, "Linear Loaded Vertical", LinearLoadedVerticalScreen},
    {14, {}, AboutScreen},
    {15, "Find Sunrise / Sunset", SunriseSunsetScreen},
    {16, "Find 1/4 Wave Z-xfmr", QuarterWaveMatchScreen},
    {17, "SF <=> Sunspot Number", SolarFluxMenu},
    {18, "LCF Calculations", LcfMenu},
    {19, "Xmission Line Design", TransmissionLineMenu},
    {exitSelection, "Exit to DOS", ExitScreen},
    {666, {}, HiddenScreen},
};

// The menu box: two columns of cells, each cell one menu entry, or a thin divider.
constexpr int divider = -1;
// Both columns must have the same length, because the drawing loop counts by this one and indexes
// the other. Every number must also be in the menu, since cell() uses the entry found without a
// null check.
constexpr int leftColumn[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The divider takes the place where 14 would stand.
constexpr int rightColumn[] = {10, 11, 12, 13, divider, 15, 16, 17, 18, 19};
// Two cells and the line between them make 29 + 1 + 29 = 59, the width of the box's top border.
constexpr int cellWidth = 29;
const std::string margin(10, ' ');

// Takes the glyph as a string because a box-drawing character is several bytes in UTF-8, which
// std::string's count-and-char constructor cannot repeat.
std::string repeated(std::string_view glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

// " <0> Extended Double Zepp" and blanks to the cell's width.
std::string cell(int number) {
  // For 0 this is 5 characters of number and 20 of label, so 4 blanks follow. Number and label
  // together must not exceed cellWidth: the subtraction below is unsigned, and a longer text would
  // wrap it round to a huge count.
  std::string text = " <" + std::to_string(number) + "> " + std::string(findEntry(number)->label);
  return text + std::string(cellWidth - text.size(), ' ');
}

// The same limit holds here: the text may have cellWidth bytes at most, and plain ASCII keeps
// bytes and columns equal.
std::string padded(std::string_view text) {
  return std::string(text) + std::string(cellWidth - text.size(), ' ');
}

}  // namespace

// Takes a long long so that a large typed number is compared whole and not cut down to an int that
// might match an entry.
const MenuEntry* findEntry(long long selection) {
  for (const MenuEntry& entry : menu)
    if (entry.number == selection) return &entry;
  return nullptr;
}

// The inner rows add up to the border's 52 columns, for example 20 + 10 + 22 for the name; a
// changed text needs its blanks adjusted.
void TitleScreen(WriteConsole& con) {
  const std::string border = repeated("═", 52);
  const std::string empty = margin + "║" + std::string(52, ' ') + "║";
  NewPage(con);
  for (int i = 0; i < 6; ++i) con.writeLine();
  con.writeLine(margin + "╔" + border + "╗");
  con.writeLine(empty);
  con.writeLine(margin + "║" + std::string(20, ' ') + "TAVIK v1.7" + std::string(22, ' ') + "║");
  con.writeLine(empty);
  con.writeLine(margin + "║" + std::string(11, ' ') + "High Frequency Antenna Design" +
                std::string(12, ' ') + "║");
  con.writeLine(empty);
  con.writeLine(margin + "║        Antenna Suite 2026 - HF wire designs        ║");
  con.writeLine(empty);
  con.writeLine(margin + "╚" + border + "╝");
  con.writeLine();
  con.write("                          <enter> to continue...");
  con.waitEnter();
}

// Draws the box afresh on every turn, since the screen just run has left its own page behind.
void MainMenu(WriteConsole& con, DesignState& state) {
  const std::string line = repeated("═", cellWidth);
  for (;;) {
    NewPage(con);
    for (int i = 0; i < 4; ++i) con.writeLine();
    con.writeLine(margin + "╔" + repeated("═", 59) + "╗");
    con.writeLine(margin + "║" + std::string(24, ' ') + "TAVIK v1.7" + std::string(25, ' ') + "║");
    con.writeLine(margin + "╠" + line + "╦" + line + "╣");
    for (size_t row = 0; row < std::size(leftColumn); ++row) {
      // The divider has no menu entry, so it must be caught before cell() looks it up.
      if (rightColumn[row] == divider)
        con.writeLine(margin + "║" + cell(leftColumn[row]) + "╟" + repeated("─", cellWidth) + "╢");
      else
        con.writeLine(margin + "║" + cell(leftColumn[row]) + "║" + cell(rightColumn[row]) + "║");
    }
    con.writeLine(margin + "╠" + line + "╬" + line + "╣");
    con.writeLine(margin + "║" + padded("  Antenna Suite 2026 edition") + "║" +
                  cell(exitSelection) + "║");
    con.writeLine(margin + "╚" + line + "╩" + line + "╝");
    con.writeLine();
    con.write("          Selection: ");
    // A number the menu does not have runs nothing, however large it is.
    const MenuEntry* entry = findEntry(con.readWhole());
    // Starts over with a redrawn menu and no message.
    if (entry == nullptr) continue;
    entry->screen(con, state);
    // Tested after the screen has run, so the farewell page is shown before the loop ends.
    if (entry->number == exitSelection) return;
  }
}

void AboutScreen(WriteConsole& con, DesignState&) {
  NewPage(con);
  con.writeLine();
  con.writeLine(" Tavik v1.7  -  High Frequency Antenna Design");
  con.writeLine();
  con.writeLine(" Designs for HF wire antennas, with every length in feet and metres.");
  con.writeLine();
  con.writeLine(" Station calculators: sunrise and sunset, L-C-F, solar flux, lines.");
  con.writeLine();
  con.writeLine(" Part of the Antenna Suite, with QUENDRAL, ORVA and NURIK:");
  con.writeLine(" four programs for radio amateurs who build their own antennas.");
  con.writeLine();
  con.writeLine(" Cut every wire a little long, then trim it to resonance in place.");
  con.writeLine();
  con.writeLine(" Keep every antenna and its supports well clear of power lines.");
  con.writeLine();
  con.writeLine(" Questions and reports: see the README of the Antenna Suite.");
  con.writeLine();
  con.writeLine(" Free software, shared in the amateur spirit.");
  con.writeLine();
  con.writeLine(" 73, and good DX!");
  PromptMainMenu(con);
}

// Sets its own red background instead of calling NewPage; the menu's NewPage turns it blue again.
void HiddenScreen(WriteConsole& con, DesignState&) {
  con.setBackground(console::colour::red);
  con.clear();
  Beep(con);
  con.writeLine();
  con.writeLine(" GOTCHA !!!");
  con.writeLine();
  con.writeLine(" I knew someone was bound to try menu option <666>.");
  con.writeLine(" Since I was pushing a deadline <ha ha> on this release");
  con.writeLine(" I didn`t have time to create a \"flashing monster\" screen.");
  con.writeLine();
  con.writeLine(" Now you`ll have to look for the next version to see what");
  con.writeLine(" I came up with!");
  con.writeLine();
  con.write(" <enter> and return to the Real world...");
  con.waitEnter();
}

// Does not wait for <enter>: the menu loop returns straight after it and the program ends.
void ExitScreen(WriteConsole& con, DesignState&) {
  con.setBackground(console::colour::black);
  con.clear();
  con.writeLine();
  con.writeLine(" Thank you for choosing Tavik...");
  con.writeLine();
  con.writeLine(" Tavik is part of the Antenna Suite, for radio amateurs who build.");
  con.writeLine(" May all your wires come out at resonance.  73!");
  con.writeLine();
}

// The state is created here, so what one screen stores lasts until the program ends.
void runTavik(WriteConsole& con) {
  DesignState state;
  TitleScreen(con);
  MainMenu(con, state);
}

}  // namespace tavik
