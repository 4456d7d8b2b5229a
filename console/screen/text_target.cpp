#include "console/screen/text_target.hpp"

#include "console/format/utf8.hpp"

namespace console {

void TextTarget::put(std::u32string_view text) {
  for (char32_t c : text) {
    line_ += c;
    if (static_cast<int>(line_.size()) >= lineWidth) endLine();
  }
}

void TextTarget::endLine() {
  if (ends_ == Ends::Trimmed) line_.erase(line_.find_last_not_of(U' ') + 1);
  text_ += encodeUtf8(line_) + "\n";
  line_.clear();
}

}  // namespace console
