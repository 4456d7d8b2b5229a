/*
 * Encodes characters straight into the text and counts columns beside it, so blanks at a line's
 * end are kept.
 */
#include "orva/paper_text.hpp"

#include "console/utf8.hpp"

namespace orva {

void PaperText::put(std::u32string_view text) {
  for (char32_t c : text) {
    text_ += console::encodeUtf8(c);
    if (++column_ > lineWidth) endLine();
  }
}

void PaperText::endLine() {
  text_ += '\n';
  column_ = 1;
}

}  // namespace orva
