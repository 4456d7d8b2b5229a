// The pages of changing_pages, a program for the byte-stream tests. They differ in the ways
// that a host sending only what changed could get wrong: page 1 is page 0 with letters that
// only change colour or lose their blink, blanks that take the colours of a changed letter,
// blanks that only change background (and foreground, which shows nothing) and another last
// cell of a row; page 2 is another page altogether (another first cell too) and page 3 that
// page scrolled up a row.
#pragma once

#include <string>

#include "console/screen/screen.hpp"

namespace changing_pages {

constexpr int pages = 4;

// Page `page` (0 to pages - 1), from a fresh Screen.
inline void draw(console::Screen& screen, int page) {
  screen = console::Screen();
  if (page >= 2) {
    screen.setForeground(7);
    screen.setBackground(0);
    screen.clear();
    for (int row = 1; row <= console::Screen::height; ++row) {
      screen.locate(row, row + 1);
      screen.write("row " + std::to_string(row));
    }
    if (page == 3) {
      screen.locate(console::Screen::height, 40);
      screen.newLine();
    }
    screen.locate(12, 40);
    return;
  }
  bool changed = page == 1;
  screen.setForeground(14);
  screen.setBackground(1);
  screen.clear();
  screen.write("Changing pages");
  screen.setForeground(15);
  screen.locate(5, 1);
  screen.write("╔══╗ µ Ω ░");
  screen.locate(8, 1);
  screen.setBackground(3);
  screen.write("          ");
  // The blue blanks from here on take the colours of the next letter on blue: the first
  // change of page 1.
  screen.setBackground(1);
  screen.locate(10, 20);
  screen.setForeground(changed ? 10 : 14);
  screen.write("X");
  screen.locate(12, 1);
  screen.setForeground(changed ? 4 : 7);
  screen.setBackground(changed ? 5 : 3);
  screen.write("          ");
  screen.setBackground(1);
  screen.setForeground(14);
  screen.locate(14, 5);
  screen.write("colour: ");
  screen.setForeground(changed ? 12 : 14);
  screen.write("Y");
  screen.locate(24, console::Screen::width);
  screen.write(changed ? "E" : " ");
  // The last change of page 1 shows in the attributes alone.
  screen.locate(25, 1);
  screen.setForeground(changed ? 12 : 12 + 16);
  screen.write("blink");
  screen.locate(22, changed ? 30 : 10);
}

}  // namespace changing_pages
