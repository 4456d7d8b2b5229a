/*
 * Collects characters into one pending line and moves it to the finished text when the line ends.
 */
#include "nurik/page_text.hpp"

#include "console/utf8.hpp"

namespace nurik {

void PageText::put(std::u32string_view text) {
  for (char32_t c : text) {
    line_ += c;
    if (static_cast<int>(line_.size()) >= lineWidth) endLine();
  }
}

void PageText::endLine() {
  // On a line of blanks the search gives npos, and npos + 1 is 0, so the whole line goes.
  line_.erase(line_.find_last_not_of(U' ') + 1);
  text_ += console::encodeUtf8(line_) + "\n";
  line_.clear();
}

}  // namespace nurik
