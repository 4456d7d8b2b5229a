#include "quendral/yagi/report_text.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "console/format/format.hpp"
#include "console/format/utf8.hpp"

namespace quendral {

namespace {

// The texts of the whole numbers that a report prints most: element and director numbers,
// element counts.
const std::string* wholeNumberText(float number) {
  static const std::array<std::string, 49> texts = [] {
    std::array<std::string, 49> t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = console::freeFormat(static_cast<float>(i));
    return t;
  }();
  if (!(number >= 0 && number < static_cast<float>(texts.size()))) return nullptr;
  auto whole = static_cast<size_t>(number);
  return static_cast<float>(whole) == number ? &texts[whole] : nullptr;
}

}  // namespace

// Into a buffer that only grows, so that ten thousand reports in turn take it as it is.
void PrintedLines::append(std::string_view text) {
  if (size_ + text.size() > buffer_.size()) buffer_.resize(2 * (size_ + text.size()));
  std::memcpy(buffer_.data() + size_, text.data(), text.size());
  size_ += text.size();
}

void PrintedLines::appendBlanks(size_t count) {
  if (size_ + count > buffer_.size()) buffer_.resize(2 * (size_ + count));
  std::memset(buffer_.data() + size_, ' ', count);
  size_ += count;
}

void PrintedLines::put(std::u32string_view text) {
  for (char32_t c : text) {
    append(console::encodeUtf8(c));
    if (++column_ > lineWidth) endLine();
  }
}

void PrintedLines::endLine() {
  append("\n");
  column_ = 1;
}

// As put(), a run of characters at a time: after column 80 the text goes on in the next line.
void PrintedLines::putAscii(std::string_view text) {
  while (!text.empty()) {
    size_t room = static_cast<size_t>(lineWidth + 1 - column_);
    size_t taken = std::min(text.size(), room);
    append(text.substr(0, taken));
    column_ += static_cast<int>(taken);
    text.remove_prefix(taken);
    if (column_ > lineWidth) endLine();
  }
}

// As console::PrintTarget prints a text: on the next line when it does not fit the rest of this
// one.
void PrintedLines::addText(std::string_view text) {
  if (!isAscii(text)) {
    std::u32string decoded = console::decodeUtf8(text);
    if (column_ > 1 && column_ + static_cast<int>(decoded.size()) - 1 > lineWidth) endLine();
    put(decoded);
    return;
  }
  if (column_ > 1 && column_ + static_cast<int>(text.size()) - 1 > lineWidth) endLine();
  putAscii(text);
}

void PrintedLines::add(float number, bool& endsLine) {
  if (const std::string* text = wholeNumberText(number))
    add(*text, endsLine);
  else
    add(console::freeFormat(number), endsLine);
}

void PrintedLines::add(console::NextZone, bool& endsLine) {
  endsLine = false;
  if (column_ >= lastZone) {
    endLine();
    return;
  }
  int blanks = zoneWidth - (column_ - 1) % zoneWidth;
  appendBlanks(static_cast<size_t>(blanks));
  column_ += blanks;
}

void PrintedLines::add(console::KeepLine, bool& endsLine) {
  endsLine = false;
}

namespace {

// |value| x 10^decimals rounded as console::masked rounds it: half away from zero at the last
// place shown, judged on the value written to 17 more places. A float is a whole number times
// a power of two, so this is a shift and a look at the bits shifted out. The 17 places decide
// as the bits do: a fraction of the last place that they would round up to a half lies within
// 5e-18 below it, which takes more than 57 bits shifted out, and those leave a value far below
// a half. Nothing for a number of more than 63 bits.
std::optional<uint64_t> roundedDigits(float magnitude, size_t decimals) {
  static constexpr uint64_t powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (decimals >= std::size(powersOfTen)) return std::nullopt;
  auto bits = std::bit_cast<uint32_t>(magnitude);
  uint32_t biased = bits >> 23;
  uint64_t mantissa = bits & 0x7fffff;
  int shift = -149;  // magnitude = mantissa x 2^shift, exactly
  if (biased != 0) {
    mantissa |= 0x800000;
    shift = static_cast<int>(biased) - 150;
  }
  uint64_t scaled = mantissa * powersOfTen[decimals];  // below 2^44
  if (shift >= 0) {
    if (shift > 19) return std::nullopt;
    return scaled << shift;
  }
  int dropped = -shift;
  if (dropped >= 63) return 0;  // far below a half of the last place
  uint64_t one = uint64_t{1} << dropped;
  uint64_t whole = scaled >> dropped;
  uint64_t rest = scaled & (one - 1);  // the fraction of the last place, in units of 1 / one
  return whole + (rest >= one / 2 ? 1 : 0);
}

}  // namespace

std::string masked(std::string_view mask, float value) {
  size_t before = 0;
  while (before < mask.size() && mask[before] != '.') ++before;
  bool hasPoint = before < mask.size();
  size_t after = hasPoint ? mask.size() - before - 1 : 0;
  std::optional<uint64_t> rounded;
  if (std::isfinite(value)) rounded = roundedDigits(std::fabs(value), after);
  if (!rounded) return console::masked(mask, value);

  // Written from the right: the decimals, the point, the whole part (at least its 0).
  char text[64];
  size_t end = sizeof text, at = end;
  uint64_t rest = *rounded;
  for (size_t i = 0; i < after; ++i, rest /= 10) text[--at] = static_cast<char>('0' + rest % 10);
  if (hasPoint) text[--at] = '.';
  bool zero = rest == 0;
  size_t integerDigits = 0;
  do {
    text[--at] = static_cast<char>('0' + rest % 10);
    ++integerDigits;
    rest /= 10;
  } while (rest > 0);
  size_t sign = value < 0 ? 1 : 0;
  if (sign + integerDigits > before && zero && sign <= before) {
    ++at;  // the leading zero gives way first
    integerDigits = 0;
  }
  size_t needed = sign + integerDigits;
  if (sign != 0) text[--at] = '-';
  if (needed > before)
    text[--at] = '%';
  else
    for (size_t i = needed; i < before; ++i) text[--at] = ' ';
  return std::string(text + at, end - at);
}

}  // namespace quendral
