// The report as text for the command line: the lines that the printer takes, and the report's
// masked figures, both at the cost of their text alone. A sweep prints ten thousand reports
// of a hundred figures each; the general print target decodes every item and console::masked
// writes every figure to twenty decimal places first.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "console/screen/print_target.hpp"

namespace quendral {

// A printout as its lines: what channel 1 sends a printer, less its CRs and form feeds. As a
// print target it places items by the rules of console::PrintTarget on the printer's 80
// columns; its own print() places them the same way, with no item decoded on the way (the
// report's texts are ASCII; any other text takes the general way).
class PrintedLines final : public console::PrintTarget {
 public:
  template <class... Items>
  void print(const Items&... items) {
    bool endsLine = true;
    (add(items, endsLine), ...);
    if (endsLine) endLine();
  }

  std::string_view text() const { return {buffer_.data(), size_}; }
  void clear() {
    size_ = 0;
    column_ = 1;
  }

  int column() const override { return column_; }

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  // Most items are ASCII that fits the line, into room the buffer has.
  void add(std::string_view text, bool& endsLine) {
    endsLine = true;
    size_t length = text.size();
    if (static_cast<size_t>(column_) + length > lineWidth + 1 || size_ + length > buffer_.size() ||
        !isAscii(text)) {
      addText(text);
      return;
    }
    std::memcpy(buffer_.data() + size_, text.data(), length);
    size_ += length;
    column_ += static_cast<int>(length);
    if (column_ > lineWidth) endLine();
  }
  void add(console::Tab tab, bool& endsLine) {
    endsLine = true;
    int target = tab.column < 1 || tab.column > lineWidth ? 1 : tab.column;
    if (column_ > target) endLine();
    appendBlanks(static_cast<size_t>(target - column_));
    column_ = target;
  }
  void add(float number, bool& endsLine);
  void add(console::NextZone, bool& endsLine);
  void add(console::KeepLine, bool& endsLine);
  void addText(std::string_view text);
  void putAscii(std::string_view text);
  void append(std::string_view text);
  void appendBlanks(size_t count);

  // Eight bytes at a time.
  static bool isAscii(std::string_view text) {
    uint64_t high = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      high |= word;
    }
    for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080ULL) == 0;
  }

  std::string buffer_;  // the text so far is its first size_ characters
  size_t size_ = 0;
  int column_ = 1;
};

// The same text as console::masked for a figure held in a float, worked out in whole numbers;
// a figure that is not finite, or of more than 63 bits, goes to console::masked itself.
std::string masked(std::string_view mask, float value);

}  // namespace quendral
