// A print target that keeps its lines as the page's rows show them: the screen's wrap after
// column 80, and no blanks at the end of a row. The page's table for standard output.
#pragma once

#include <string>
#include <string_view>

#include "console/print_target.hpp"

namespace nurik {

class PageText : public console::PrintTarget {
 public:
  int column() const override { return static_cast<int>(line_.size()) + 1; }
  // Every line ended so far, each followed by LF.
  const std::string& text() const { return text_; }

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  std::string text_;
  std::u32string line_;
};

}  // namespace nurik
