/*
 * Replays a terminal's byte stream onto a grid of cells, so that tests can compare what would be
 * shown rather than the bytes sent. feed() is a state machine that passes text to print() and
 * finished sequences to control(), escape() or csi(). These move the cursor, change the pen that
 * later cells are printed with, or edit the current screen, normal or alternate. Along the way it
 * counts prints per position, resets that had no effect and sequences it does not know.
 */
#include "tests/support/terminal_model.hpp"

#include <algorithm>

namespace suite_test {

namespace {

bool isBlank(const ShownCell& cell) {
  return cell.ch == U' ';
}

// Compares the attributes alone; the characters may differ.
bool sameAttributes(const ShownCell& a, const ShownCell& b) {
  return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink &&
         a.underline == b.underline && a.reverse == b.reverse;
}

// The line-drawing set that shift-out selects, as the glyphs it shows.
char32_t lineDrawing(char32_t c) {
  switch (c) {
    case 'j': return U'┘';
    case 'k': return U'┐';
    case 'l': return U'┌';
    case 'm': return U'└';
    case 'n': return U'┼';
    case 'q': return U'─';
    case 't': return U'├';
    case 'u': return U'┤';
    case 'v': return U'┴';
    case 'w': return U'┬';
    case 'x': return U'│';
    case 'a': return U'▒';
    case '0': return U'█';
    case '~': return U'·';
    case 'f': return U'°';
    case 'g': return U'±';
    // Characters without an entry here are shown as they are, even while line drawing is selected.
    default: return c;
  }
}

}  // namespace

// On a blank cell the foreground, bold and blink are ignored: two spaces with foregrounds 1 and 7
// count as the same, but backgrounds 1 and 7 make them differ.
bool showsSame(const ShownCell& a, const ShownCell& b) {
  if (a.bg != b.bg || a.underline != b.underline || a.reverse != b.reverse || a.ch != b.ch)
    return false;
  return isBlank(a) || (a.fg == b.fg && a.bold == b.bold && a.blink == b.blink);
}

// The initialisers of alternate_ and prints_ read normal_, so normal_ has to be declared before
// them. Rows count from 0 and bottom_ is inclusive: 24 on a page of 25 rows.
TerminalModel::TerminalModel(int columns, int rows)
    : columns_(columns),
      rows_(rows),
      normal_(static_cast<size_t>(columns * rows)),
      alternate_(normal_),
      prints_(normal_.size()),
      bottom_(rows - 1) {}

std::string TerminalModel::rowText(int row) const {
  std::string text;
  for (int column = 0; column < columns_; ++column) {
    char32_t c = at(row, column).ch;
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Encodes the cell as three bytes of UTF-8: U+2500 becomes E2 94 80.
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  while (text.ends_with(' ')) text.pop_back();
  return text;
}

// Compares both screens, so a position that differs on the normal and the alternate one counts
// twice. Both snapshots must be of the same size, as the first one's length drives the loop.
int TerminalModel::changedCells(const Screens& before, const Screens& after) {
  int changed = 0;
  for (size_t i = 0; i < before.normal.size(); ++i) {
    changed += !showsSame(before.normal[i], after.normal[i]);
    changed += !showsSame(before.alternate[i], after.alternate[i]);
  }
  return changed;
}

// Leaves the cells and the count of unknown sequences alone. With printed_ false, the next cell
// has no predecessor, so a reset sent before it is not counted as idle.
void TerminalModel::clearCounts() {
  std::fill(prints_.begin(), prints_.end(), 0);
  idleResets_ = 0;
  printed_ = false;
}

ShownCell TerminalModel::blank() const {
  ShownCell cell;
  cell.bg = pen_.bg;  // erasing takes the background colour, as xterm and tmux do
  return cell;
}

// Returns the i-th number, counted from 0, of the collected sequence. For "5;;7" it gives 5, the
// fallback and 7. A written 0 comes back as 0, not as the fallback, so callers that need at least
// 1 raise it themselves.
int TerminalModel::param(size_t i, int fallback) const {
  size_t start = 0;
  std::string_view text = sequence_;
  if (!text.empty() && (text[0] == '?' || text[0] == '>')) start = 1;
  for (size_t n = 0; n < i; ++n) {
    start = text.find(';', start);
    if (start == std::string_view::npos) return fallback;
    ++start;
  }
  int value = 0;
  bool any = false;
  for (size_t k = start; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
    value = value * 10 + (text[k] - '0');
    any = true;
  }
  return any ? value : fallback;
}

// The state is kept in members between calls, so a sequence or a UTF-8 character may be split over
// two pieces of input.
void TerminalModel::feed(std::string_view bytes) {
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    switch (state_) {
      case State::Ground:
        // Each continuation byte adds six bits: E2 94 80 starts with 2, becomes 0x94 and then
        // 0x2500, and is printed when none is left to come.
        if (utf8Left_ > 0 && (b & 0xC0) == 0x80) {
          utf8_ = (utf8_ << 6) | (b & 0x3F);
          if (--utf8Left_ == 0) print(utf8_);
        } else if (b >= 0xF0) {
          utf8_ = b & 0x07, utf8Left_ = 3;
        } else if (b >= 0xE0) {
          utf8_ = b & 0x0F, utf8Left_ = 2;
        } else if (b >= 0xC0) {
          utf8_ = b & 0x1F, utf8Left_ = 1;
        } else if (b == 0x1B) {
          state_ = State::Escape;
          // Emptied at the start, because the Csi state only appends and csi() still needs the
          // text after the state has gone back to Ground.
          sequence_.clear();
        } else if (b < 0x20 || b == 0x7F) {
          control(b);
        } else {
          utf8Left_ = 0;
          print(b);
        }
        break;
      case State::Escape:
        if (b == '[') {
          state_ = State::Csi;
        } else if (b == ']') {
          state_ = State::Osc;
        } else if (b == '(' || b == ')') {
          // The next byte chooses the set for this slot: '0' means line drawing, anything else
          // plain text.
          charsetSlot_ = static_cast<char>(b);
          state_ = State::Charset;
        } else {
          state_ = State::Ground;
          escape(static_cast<char>(b));
        }
        break;
      case State::Charset:
        (charsetSlot_ == '(' ? g0Graphics_ : g1Graphics_) = b == '0';
        state_ = State::Ground;
        break;
      case State::Csi:
        // A byte in this range ends the sequence and names its action; the ones before it are kept
        // as parameters.
        if (b >= 0x40 && b <= 0x7E) {
          state_ = State::Ground;
          csi(static_cast<char>(b));
        } else {
          sequence_ += static_cast<char>(b);
        }
        break;
      case State::Osc:
        if (b == 0x07 || b == 0x1B) state_ = State::Ground;  // BEL, or ESC of ESC backslash
        break;
    }
  }
}

void TerminalModel::print(char32_t c) {
  if (shiftOut_ ? g1Graphics_ : g0Graphics_) c = lineDrawing(c);
  // A character in the last column leaves the cursor there, and the wrap happens only when another
  // one is printed. So a line filled to the edge and followed by a carriage return stays on its
  // row and does not scroll the page.
  if (pendingWrap_) {
    column_ = 0;
    lineFeed();
    pendingWrap_ = false;
  }
  Page& page = screen();
  if (insert_) {
    // Moves the rest of the row one cell to the right to make room; the cell in the last column is
    // lost.
    auto begin = page.begin() + static_cast<long>(index(row_, column_));
    auto end = page.begin() + static_cast<long>(index(row_, columns_ - 1));
    std::move_backward(begin, end, end + 1);
  }
  ShownCell cell = pen_;
  cell.ch = c;
  page[index(row_, column_)] = cell;
  // Counted by position, whichever screen is showing.
  ++prints_[index(row_, column_)];
  // A reset between two cells with equal attributes made no difference to what is shown, so it is
  // counted as idle.
  if (printed_ && resetSincePrint_ && sameAttributes(cell, lastPrinted_)) ++idleResets_;
  printed_ = true;
  resetSincePrint_ = false;
  lastPrinted_ = cell;
  if (column_ == columns_ - 1)
    pendingWrap_ = true;
  else
    ++column_;
}

void TerminalModel::control(unsigned char c) {
  switch (c) {
    case '\r': column_ = 0, pendingWrap_ = false; break;
    case '\n':
    case '\v':
    case '\f': lineFeed(); break;
    case '\b':
      if (column_ > 0) --column_;
      pendingWrap_ = false;
      break;
    case '\t':
      // Tab stops lie at multiples of 8: column 3 goes to 8 and column 8 to 16. In a row of 80,
      // column 78 stops at 79.
      column_ = std::min(columns_ - 1, (column_ / 8 + 1) * 8);
      pendingWrap_ = false;
      break;
    case 0x0E: shiftOut_ = true; break;
    case 0x0F: shiftOut_ = false; break;
    case 0x07: break;
    default: ++unknown_;
  }
}

void TerminalModel::escape(char c) {
  switch (c) {
    case 'M':  // reverse index
      pendingWrap_ = false;
      if (row_ == top_)
        scroll(top_, bottom_, -1);
      else if (row_ > 0)
        --row_;
      break;
    case 'E': column_ = 0, lineFeed(); break;
    case '7': savedRow_ = row_, savedColumn_ = column_; break;
    case '8': row_ = savedRow_, column_ = savedColumn_, pendingWrap_ = false; break;
    case '=':
    case '>':
    case 'H':
    case 'g': break;
    // Replaces the whole model, so the counts and both screens start over along with the cursor
    // and the modes.
    case 'c': *this = TerminalModel(columns_, rows_); break;
    default: ++unknown_;
  }
}

// Scrolls only when the cursor is on the region's last row. Below the region it moves down as far
// as the page's last row and then stays.
void TerminalModel::lineFeed() {
  if (row_ == bottom_)
    scroll(top_, bottom_, 1);
  else if (row_ < rows_ - 1)
    ++row_;
}

// Moves the rows from top to bottom, both included, up for positive lines and down for negative
// ones. More lines than the region has rows simply blank it.
void TerminalModel::scroll(int top, int bottom, int lines) {
  Page& page = screen();
  int height = bottom - top + 1;
  int n = std::min(std::abs(lines), height);
  for (int k = 0; k < n; ++k) {
    if (lines > 0) {
      // Copies from the top down, so that each row is read before it is overwritten: for rows 2 to
      // 5, 3 goes to 2, 4 to 3 and 5 to 4, then 5 is erased. Scrolling down has to run the other
      // way for the same reason.
      for (int r = top; r < bottom; ++r)
        std::copy_n(page.begin() + static_cast<long>(index(r + 1, 0)), columns_,
                    page.begin() + static_cast<long>(index(r, 0)));
      erase(bottom, 0, columns_);
    } else {
      for (int r = bottom; r > top; --r)
        std::copy_n(page.begin() + static_cast<long>(index(r - 1, 0)), columns_,
                    page.begin() + static_cast<long>(index(r, 0)));
      erase(top, 0, columns_);
    }
  }
}

// The column `to` is not erased itself. Both ends are clipped to the row, so callers may pass a
// count that runs past the edge.
void TerminalModel::erase(int row, int from, int to) {
  for (int column = std::max(0, from); column < std::min(to, columns_); ++column)
    screen()[index(row, column)] = blank();
}

void TerminalModel::csi(char final) {
  bool isPrivate = !sequence_.empty() && sequence_[0] == '?';
  // A count that is missing or 0 acts as 1.
  int n = std::max(1, param(0, 1));
  auto clampCursor = [&] {
    row_ = std::clamp(row_, 0, rows_ - 1);
    column_ = std::clamp(column_, 0, columns_ - 1);
    pendingWrap_ = false;
  };
  switch (final) {
    case 'A': row_ -= n, clampCursor(); break;
    case 'B': row_ += n, clampCursor(); break;
    case 'C': column_ += n, clampCursor(); break;
    case 'D': column_ -= n, clampCursor(); break;
    case 'G': column_ = n - 1, clampCursor(); break;
    case 'd': row_ = n - 1, clampCursor(); break;
    case 'H':
    case 'f':
      // Positions in the sequence count from 1, those in the model from 0: "5;10" puts the cursor
      // at row 4, column 9.
      row_ = std::max(1, param(0, 1)) - 1;
      column_ = std::max(1, param(1, 1)) - 1;
      clampCursor();
      break;
    case 'J': {
      int mode = param(0, 0);
      if (mode == 0) {
        // Modes 0 and 1 both include the cursor's own cell. The cursor does not move.
        erase(row_, column_, columns_);
        for (int r = row_ + 1; r < rows_; ++r) erase(r, 0, columns_);
      } else if (mode == 1) {
        for (int r = 0; r < row_; ++r) erase(r, 0, columns_);
        erase(row_, 0, column_ + 1);
      } else if (mode == 2) {
        for (int r = 0; r < rows_; ++r) erase(r, 0, columns_);
      }
      break;
    }
    case 'K': {
      int mode = param(0, 0);
      if (mode == 0) erase(row_, column_, columns_);
      if (mode == 1) erase(row_, 0, column_ + 1);
      if (mode == 2) erase(row_, 0, columns_);
      break;
    }
    case 'X': erase(row_, column_, column_ + n); break;
    case '@': {
      Page& page = screen();
      auto begin = page.begin() + static_cast<long>(index(row_, column_));
      auto end = page.begin() + static_cast<long>(index(row_, 0)) + columns_;
      // Limits the count to the cells left in the row, which keeps the shift from reaching the
      // next one: at column 78 of 80, a count of 5 becomes 2 and both cells are blanked.
      n = std::min(n, static_cast<int>(end - begin));
      std::move_backward(begin, end - n, end);
      erase(row_, column_, column_ + n);
      break;
    }
    case 'P': {
      Page& page = screen();
      auto begin = page.begin() + static_cast<long>(index(row_, column_));
      auto end = page.begin() + static_cast<long>(index(row_, 0)) + columns_;
      n = std::min(n, static_cast<int>(end - begin));
      // Pulls the rest of the row left over the deleted cells; the gap opens at the right edge and
      // is erased there.
      std::move(begin + n, end, begin);
      erase(row_, columns_ - n, columns_);
      break;
    }
    case 'L':
      // Inserting or deleting lines scrolls just the part of the region from the cursor's row
      // down; with the cursor outside the region nothing happens.
      if (row_ >= top_ && row_ <= bottom_) scroll(row_, bottom_, -n);
      break;
    case 'M':
      if (row_ >= top_ && row_ <= bottom_) scroll(row_, bottom_, n);
      break;
    case 'S': scroll(top_, bottom_, n); break;
    case 'T': scroll(top_, bottom_, -n); break;
    case 'r':
      // Turns rows counted from 1 into inclusive ones counted from 0: "3;20" gives 2 and 19.
      // Without parameters the region is the whole page. The cursor goes to the top left either
      // way.
      top_ = std::max(1, param(0, 1)) - 1;
      bottom_ = std::min(rows_, std::max(1, param(1, rows_))) - 1;
      row_ = 0, column_ = 0, pendingWrap_ = false;
      break;
    case 'm': sgr(); break;
    case 'h':
    case 'l': {
      bool set = final == 'h';
      int mode = param(0, 0);
      if (isPrivate && (mode == 1049 || mode == 1047 || mode == 47)) {
        // Acts only on a real change of screen, so a repeated switch neither overwrites the saved
        // cursor nor clears the alternate page again. The normal page is left as it was for the
        // return.
        if (set && !onAlternate_) {
          savedRow_ = row_, savedColumn_ = column_;
          onAlternate_ = true;
          std::fill(alternate_.begin(), alternate_.end(), ShownCell{});
        } else if (!set && onAlternate_) {
          onAlternate_ = false;
          row_ = savedRow_, column_ = savedColumn_, pendingWrap_ = false;
        }
      } else if (!isPrivate && mode == 4) {
        insert_ = set;
      }
      break;  // other modes (cursor keys, cursor shape) change no cell
    }
    case 'c':
    case 'n': break;
    default: ++unknown_;
  }
}

void TerminalModel::sgr() {
  // Starting with one 0 makes an empty sequence a reset, and makes an omitted number count as 0.
  std::vector<int> codes{0};
  for (char c : sequence_) {
    if (c == ';')
      codes.push_back(0);
    else if (c >= '0' && c <= '9')
      codes.back() = codes.back() * 10 + (c - '0');
  }
  for (size_t i = 0; i < codes.size(); ++i) {
    int code = codes[i];
    if (code == 0) {
      pen_ = ShownCell{};
      // Remembered until the next character, when print() judges whether the reset was needed.
      resetSincePrint_ = true;
    } else if (code == 1) {
      pen_.bold = true;
    } else if (code == 4) {
      pen_.underline = true;
    } else if (code == 5) {
      pen_.blink = true;
    } else if (code == 7) {
      pen_.reverse = true;
    } else if (code == 22) {
      pen_.bold = false;
    } else if (code == 24) {
      pen_.underline = false;
    } else if (code == 25) {
      pen_.blink = false;
    } else if (code == 27) {
      pen_.reverse = false;
    } else if (code >= 30 && code <= 37) {
      pen_.fg = code - 30;
    } else if (code == 39) {
      pen_.fg = -1;
    } else if (code >= 40 && code <= 47) {
      pen_.bg = code - 40;
    } else if (code == 49) {
      pen_.bg = -1;
    } else if (code >= 90 && code <= 97) {
      // The bright colours follow the eight basic ones: 90 gives 8 and 97 gives 15.
      pen_.fg = code - 90 + 8;
    } else if (code >= 100 && code <= 107) {
      pen_.bg = code - 100 + 8;
    } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (code == 38 ? pen_.fg : pen_.bg) = codes[i + 2];
      // Skips the two numbers just used. In "38;5;208" the 5 would otherwise be taken for blink.
      i += 2;
    } else if (code == 2 || code == 3 || code == 8 || code == 23) {
      // dim, italic, invisible: not used by the programs
    } else {
      ++unknown_;
    }
  }
}

}  // namespace suite_test
