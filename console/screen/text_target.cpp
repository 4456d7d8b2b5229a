#include "console/screen/text_target.hpp"

#include <algorithm>
#include <array>

#include "console/format/format.hpp"
#include "console/format/utf8.hpp"

namespace console {

void TextTarget::put(std::u32string_view text) {
  for (char32_t c : text) {
    text_ += encodeUtf8(c);
    if (++column_ > lineWidth) endLine();
  }
}

void TextTarget::endLine() {
  if (ends_ == Ends::Trimmed) {
    size_t last = text_.find_last_not_of(' ');
    text_.resize(last == std::string::npos || last < lineStart_ ? lineStart_ : last + 1);
  }
  text_ += '\n';
  lineStart_ = text_.size();
  column_ = 1;
}

// As put(), a run of characters at a time: after column 80 the text goes on in the next line.
void TextTarget::putAscii(std::string_view text) {
  while (!text.empty()) {
    size_t room = static_cast<size_t>(lineWidth + 1 - column_);
    size_t taken = std::min(text.size(), room);
    text_.append(text.substr(0, taken));
    column_ += static_cast<int>(taken);
    text.remove_prefix(taken);
    if (column_ > lineWidth) endLine();
  }
}

// As PrintTarget prints a text: on the next line when it does not fit the rest of this one.
void TextTarget::addText(std::string_view text) {
  if (!isAscii(text)) {
    std::u32string decoded = decodeUtf8(text);
    if (column_ > 1 && column_ + static_cast<int>(decoded.size()) - 1 > lineWidth) endLine();
    put(decoded);
    return;
  }
  if (column_ > 1 && column_ + static_cast<int>(text.size()) - 1 > lineWidth) endLine();
  putAscii(text);
}

void TextTarget::add(float number, bool& endsLine) {
  // The small whole numbers that pages print most (element numbers, counts), made once.
  static const std::array<std::string, 100> small = [] {
    std::array<std::string, 100> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = freeFormat(static_cast<float>(i));
    return texts;
  }();
  if (number >= 0 && number < static_cast<float>(small.size())) {
    auto whole = static_cast<size_t>(number);
    if (static_cast<float>(whole) == number) return add(std::string_view(small[whole]), endsLine);
  }
  add(std::string_view(freeFormat(number)), endsLine);
}

void TextTarget::add(NextZone, bool& endsLine) {
  endsLine = false;
  if (column_ >= lastZone) {
    endLine();
    return;
  }
  int blanks = zoneWidth - (column_ - 1) % zoneWidth;
  text_.append(static_cast<size_t>(blanks), ' ');
  column_ += blanks;
}

}  // namespace console
