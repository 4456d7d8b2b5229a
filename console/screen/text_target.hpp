// A print target that keeps its lines as text, for a page or a printout written to standard
// output: the wrap after column 80 that the screen and the printer share, LF line ends, no
// page end. A page's rows show no blanks at their end; a printer is sent them.
//
// Its own print() places items by the rules of PrintTarget with no item decoded on the way
// (texts of ASCII, the pages' own, are copied as they are; any other takes the general way),
// so that a sweep of ten thousand reports costs little more than their text. Through a
// PrintTarget& the same statements print the same lines.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "console/screen/print_target.hpp"

namespace console {

class TextTarget final : public PrintTarget {
 public:
  enum class Ends { AsPrinted, Trimmed };
  explicit TextTarget(Ends ends = Ends::AsPrinted) : ends_(ends) {}

  template <class... Items>
  void print(const Items&... items) {
    bool endsLine = true;
    (add(items, endsLine), ...);
    if (endsLine) endLine();
  }

  int column() const override { return column_; }
  // Every line ended so far, each followed by LF.
  const std::string& text() const {
    if (lineStart_ == text_.size()) return text_;
    ended_.assign(text_, 0, lineStart_);
    return ended_;
  }
  // Empty again, keeping its room: text after text written in turn takes it as it is.
  void clear() {
    text_.clear();
    lineStart_ = 0;
    column_ = 1;
  }

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  // Most items are ASCII that fits the line.
  void add(std::string_view text, bool& endsLine) {
    endsLine = true;
    if (static_cast<size_t>(column_) + text.size() > lineWidth + 1 || !isAscii(text)) {
      addText(text);
      return;
    }
    text_.append(text);
    column_ += static_cast<int>(text.size());
    if (column_ > lineWidth) endLine();
  }
  void add(Tab tab, bool& endsLine) {
    endsLine = true;
    int target = tab.column < 1 || tab.column > lineWidth ? 1 : tab.column;
    if (column_ > target) endLine();
    text_.append(static_cast<size_t>(target - column_), ' ');
    column_ = target;
  }
  void add(float number, bool& endsLine);
  void add(double number, bool& endsLine) { add(static_cast<float>(number), endsLine); }
  void add(int number, bool& endsLine) { add(static_cast<float>(number), endsLine); }
  void add(NextZone, bool& endsLine);
  void add(KeepLine, bool& endsLine) { endsLine = false; }
  void addText(std::string_view text);
  void putAscii(std::string_view text);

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

  Ends ends_;
  std::string text_;      // the lines ended, then the line so far
  size_t lineStart_ = 0;  // where the line so far starts in text_
  int column_ = 1;
  mutable std::string ended_;  // text() while a line is still open
};

}  // namespace console
