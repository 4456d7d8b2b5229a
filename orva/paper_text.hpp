// A print target that keeps the lines a printer would get, as text: the printer's wrap after
// column 80, LF for its CR LF, and no page end. The printed page for standard output.
#pragma once

#include <string>
#include <string_view>

#include "console/print_target.hpp"

namespace orva {

class PaperText : public console::PrintTarget {
 public:
  int column() const override { return column_; }
  const std::string& text() const { return text_; }

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  std::string text_;
  int column_ = 1;
};

}  // namespace orva
