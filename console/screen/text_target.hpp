// A print target that keeps its lines as text, for a page or a printout written to standard
// output: the wrap after column 80 that the screen and the printer share, LF line ends, no
// page end. A page's rows show no blanks at their end; a printer is sent them.
#pragma once

#include <string>
#include <string_view>

#include "console/screen/print_target.hpp"

namespace console {

class TextTarget : public PrintTarget {
 public:
  enum class Ends { AsPrinted, Trimmed };
  explicit TextTarget(Ends ends) : ends_(ends) {}

  int column() const override { return static_cast<int>(line_.size()) + 1; }
  // Every line ended so far, each followed by LF.
  const std::string& text() const { return text_; }

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  Ends ends_;
  std::string text_;
  std::u32string line_;
};

}  // namespace console
