// The 80 x 25 text page: cells, colours, cursor, wrap and scroll. A value with no I/O;
// hosts show it, dialects write into it, tests read it back as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

struct Cell {
  // A foreground that is the terminal's own, for text whose colour the program never sets.
  static constexpr std::uint8_t terminalForeground = 0xFF;

  char32_t ch = U' ';
  std::uint8_t fg = 7;  // 0-15, or terminalForeground
  std::uint8_t bg = 0;  // 0-7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int width = 80;
  static constexpr int height = 25;

  // textRows is 25, or 24 for a program that keeps its soft-key line on row 25.
  explicit Screen(int textRows = height);

  // Foreground 0-15, +16 blinks; background 0-15, where 8-15 show as 0-7.
  void setForeground(int colour);
  void setBackground(int colour);
  // Text from here on in the terminal's own foreground, without blinking.
  void useTerminalForeground();
  int foreground() const { return fg_ + (blink_ ? 16 : 0); }
  int background() const { return bg_; }

  // Blanks in the current colours, cursor to 1,1.
  void clear();
  // Blanks rows first to last (within the text area) in the current colours; the cursor
  // stays where it is.
  void clearRows(int first, int last);
  // Rows and columns count from 1; values are clamped into the text area.
  void locate(int row, int column);
  int row() const { return row_; }
  int column() const { return column_; }
  int textRows() const { return textRows_; }

  // Writes at the cursor and moves on; column 80 wraps to the next row, the last text row
  // scrolls the text area up.
  void put(char32_t c);
  void write(std::string_view utf8);
  void newLine();
  // One cell back, to the end of the row above when at column 1 (for line editing).
  void backspace();

  const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
  // A row as UTF-8 text, trailing blanks removed.
  std::string rowText(int row) const;
  // All 25 rows, each ended by a newline, trailing blanks removed.
  std::string text() const;

  bool operator==(const Screen&) const = default;

 private:
  static size_t index(int row, int column) {
    return static_cast<size_t>((row - 1) * width + (column - 1));
  }
  Cell blank() const { return Cell{U' ', fg_, bg_, false}; }
  void scroll();

  std::array<Cell, width * height> cells_{};
  int textRows_;
  int row_ = 1;
  int column_ = 1;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  bool blink_ = false;
};

}  // namespace console
