// A model of the terminal that the programs' bytes go to (an xterm-like one, as tmux is):
// it keeps both screens as the bytes leave them, so that tests and the benchmark can tell
// what a page changed and what it cost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace suite_test {

struct ShownCell {
  char32_t ch = U' ';
  int fg = -1;  // -1 the terminal's default, else 0-255
  int bg = -1;
  bool bold = false, blink = false, underline = false, reverse = false;
};

// A blank shows only its background (and underline or reverse): its foreground, bold and
// blink show nothing.
bool showsSame(const ShownCell& a, const ShownCell& b);

class TerminalModel {
 public:
  using Page = std::vector<ShownCell>;  // rows x columns, row by row
  struct Screens {
    Page normal, alternate;
  };

  explicit TerminalModel(int columns = 80, int rows = 25);

  void feed(std::string_view bytes);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool onAlternate() const { return onAlternate_; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  // The screen that shows now.
  const Page& shown() const { return onAlternate_ ? alternate_ : normal_; }
  const ShownCell& at(int row, int column) const { return shown()[index(row, column)]; }
  // A row of the screen that shows (from 0) as text, trailing blanks removed.
  std::string rowText(int row) const;
  Screens screens() const { return {normal_, alternate_}; }
  // Cells, on either screen, that show otherwise after than before.
  static int changedCells(const Screens& before, const Screens& after);

  // Since the last clearCounts(): glyphs printed in each cell of the screen that shows,
  // and attribute resets between two glyphs printed alike (a reset that bought nothing;
  // the first glyph after clearCounts() is compared with none).
  const std::vector<int>& prints() const { return prints_; }
  int idleResets() const { return idleResets_; }
  void clearCounts();
  // Sequences that the model does not know (then its picture may be wrong).
  int unknownSequences() const { return unknown_; }

 private:
  enum class State { Ground, Escape, Charset, Csi, Osc };
  size_t index(int row, int column) const { return static_cast<size_t>(row * columns_ + column); }
  Page& screen() { return onAlternate_ ? alternate_ : normal_; }
  void print(char32_t c);
  void control(unsigned char c);
  void escape(char c);
  void csi(char final);
  void sgr();
  void lineFeed();
  void scroll(int top, int bottom, int lines);  // lines > 0 up, < 0 down
  void erase(int row, int from, int to);        // columns from..to-1
  ShownCell blank() const;
  int param(size_t i, int fallback) const;

  int columns_, rows_;
  Page normal_, alternate_;
  bool onAlternate_ = false;
  std::vector<int> prints_;
  int idleResets_ = 0;
  int unknown_ = 0;

  int row_ = 0, column_ = 0;
  bool pendingWrap_ = false;
  int savedRow_ = 0, savedColumn_ = 0;
  int top_ = 0, bottom_;
  bool insert_ = false;
  ShownCell pen_;
  bool resetSincePrint_ = false;
  bool printed_ = false;
  ShownCell lastPrinted_;
  bool shiftOut_ = false;
  bool g0Graphics_ = false, g1Graphics_ = false;

  State state_ = State::Ground;
  std::string sequence_;  // parameters and intermediates of an escape sequence
  char charsetSlot_ = 0;
  char32_t utf8_ = 0;
  int utf8Left_ = 0;
};

}  // namespace suite_test
