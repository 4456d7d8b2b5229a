/*
 * Keeps the page as one flat array of cells, row after row, with a cursor that counts from 1.
 * write() decodes its text and hands each character to put(), which stores it in the current
 * colours. Past column 80 newLine() takes over, and on the last text row it scrolls.
 */
#include "console/screen/screen.hpp"

#include <algorithm>

#include "console/format/utf8.hpp"

namespace console {

Screen::Screen(int textRows) : textRows_(std::clamp(textRows, 1, height)) {}

void Screen::setForeground(int colour) {
  fg_ = static_cast<std::uint8_t>(colour & 15);
  blink_ = (colour & 16) != 0;
}

void Screen::useTerminalForeground() {
  fg_ = Cell::terminalForeground;
  blink_ = false;
}

void Screen::setBackground(int colour) {
  bg_ = static_cast<std::uint8_t>(colour & 7);
}

void Screen::clear() {
  // Fills all 25 rows, also any below the text area, which clearRows() leaves alone.
  cells_.fill(blank());
  row_ = column_ = 1;
}

void Screen::clearRows(int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, textRows_);
  if (first <= last)
    std::fill(cells_.begin() + (first - 1) * width, cells_.begin() + last * width, blank());
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, textRows_);
  column_ = std::clamp(column, 1, width);
}

void Screen::put(char32_t c) {
  // A control character has no glyph: it would reach a pipe or terminal as a raw byte.
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) c = U' ';
  cells_[index(row_, column_)] = Cell{c, fg_, bg_, blink_};
  if (++column_ > width) newLine();
}

void Screen::write(std::string_view utf8) {
  for (char32_t c : decodeUtf8(utf8)) put(c);
}

void Screen::newLine() {
  column_ = 1;
  if (row_ < textRows_)
    ++row_;
  else
    scroll();
}

void Screen::backspace() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = width;
  }
}

void Screen::scroll() {
  // The target starts before the source, so this overlapping copy is allowed. With 24 text rows,
  // rows 2 to 24 move up and row 25 stays.
  std::copy(cells_.begin() + width, cells_.begin() + textRows_ * width, cells_.begin());
  std::fill_n(cells_.begin() + (textRows_ - 1) * width, width, blank());
}

std::string Screen::rowText(int row) const {
  std::u32string line;
  for (int column = 1; column <= width; ++column) line += at(row, column).ch;
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line goes.
  line.erase(line.find_last_not_of(U' ') + 1);
  return encodeUtf8(line);
}

std::string Screen::text() const {
  std::string out;
  for (int row = 1; row <= height; ++row) out += rowText(row) + "\n";
  return out;
}

}  // namespace console
