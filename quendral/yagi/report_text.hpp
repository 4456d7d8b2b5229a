// The report as text for the command line: the lines that the printer takes, and the report's
// masked figures, both at the cost of their text alone. A sweep prints ten thousand reports
// of a hundred figures each; the general print target decodes every item and console::masked
// writes every figure to twenty decimal places first.
#pragma once

#include <string>
#include <string_view>

#include "console/print_target.hpp"

namespace quendral {

// A printout as its lines: what channel 1 sends a printer, less its CRs and form feeds. As a
// print target it places items by the rules of console::PrintTarget on the printer's 80
// columns; its own print() places them the same way, with no item decoded on the way (the
// report's texts are ASCII; any other text takes the general way).
class PrintedLines : public console::PrintTarget {
 public:
  template <class... Items>
  void print(const Items&... items) {
    bool endsLine = true;
    (add(items, endsLine), ...);
    if (endsLine) endLine();
  }

  const std::string& text() const { return text_; }
  void clear() {
    text_.clear();
    column_ = 1;
  }

  int column() const override { return column_; }

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  void add(std::string_view text, bool& endsLine);
  void add(float number, bool& endsLine);
  void add(console::Tab tab, bool& endsLine);
  void add(console::NextZone, bool& endsLine);
  void add(console::KeepLine, bool& endsLine);
  void putAscii(std::string_view text);

  std::string text_;
  int column_ = 1;
};

// The same text as console::masked for a figure held in a float, worked out in whole numbers;
// the few figures within 1e-16 of a rounding edge, and those not finite or too large for 64
// bits, go to console::masked itself.
std::string masked(std::string_view mask, float value);

}  // namespace quendral
