#include "quendral/yagi/report_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "console/format.hpp"
#include "console/utf8.hpp"

namespace quendral {

namespace {

constexpr int lineWidth = console::PrintTarget::lineWidth;

bool isAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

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

void PrintedLines::put(std::u32string_view text) {
  for (char32_t c : text) {
    text_ += console::encodeUtf8(c);
    if (++column_ > lineWidth) endLine();
  }
}

void PrintedLines::endLine() {
  text_ += '\n';
  column_ = 1;
}

// As put(), a run of characters at a time: after column 80 the text goes on in the next line.
void PrintedLines::putAscii(std::string_view text) {
  while (!text.empty()) {
    size_t room = static_cast<size_t>(lineWidth + 1 - column_);
    size_t taken = std::min(text.size(), room);
    text_.append(text.data(), taken);
    column_ += static_cast<int>(taken);
    text.remove_prefix(taken);
    if (column_ > lineWidth) endLine();
  }
}

void PrintedLines::add(std::string_view text, bool& endsLine) {
  endsLine = true;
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

void PrintedLines::add(console::Tab tab, bool& endsLine) {
  endsLine = true;
  int target = tab.column < 1 || tab.column > lineWidth ? 1 : tab.column;
  if (column_ > target) endLine();
  text_.append(static_cast<size_t>(target - column_), ' ');
  column_ = target;
}

void PrintedLines::add(console::NextZone, bool& endsLine) {
  endsLine = false;
  if (column_ >= lastZone) {
    endLine();
    return;
  }
  int blanks = zoneWidth - (column_ - 1) % zoneWidth;
  putAscii(std::string(static_cast<size_t>(blanks), ' '));
}

void PrintedLines::add(console::KeepLine, bool& endsLine) {
  endsLine = false;
}

namespace {

// |value| x 10^decimals rounded as console::masked rounds it: half away from zero at the last
// place shown, judged on the value written to 17 more places. A float is a whole number times
// a power of two, so this is a shift and a look at the bits shifted out; where the 17 places
// could round otherwise (within 1e-16 of a half or of the next whole number), or the number
// needs more than 64 bits, there is no answer here.
std::optional<uint64_t> roundedDigits(float magnitude, size_t decimals) {
  static constexpr uint64_t powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (decimals >= std::size(powersOfTen)) return std::nullopt;
  if (magnitude == 0) return 0;
  int exponent = 0;
  float fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction x 2^exponent
  auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 24));
  int shift = exponent - 24;  // magnitude = mantissa x 2^shift, exactly
  uint64_t scaled = mantissa * powersOfTen[decimals];  // below 2^44
  if (shift >= 0) {
    if (shift > 19) return std::nullopt;
    return scaled << shift;
  }
  int bits = -shift;
  if (bits >= 63) return 0;  // far below a half of the last place
  uint64_t one = uint64_t{1} << bits;
  uint64_t whole = scaled >> bits;
  uint64_t rest = scaled & (one - 1);  // the fraction of the last place, in units of 2^-bits
  uint64_t half = one >> 1;
  uint64_t edge = one / 10'000'000'000'000'000ULL + 1;  // 1e-16, at least a unit
  if ((rest < half && half - rest <= edge) || one - rest <= edge) return std::nullopt;
  return whole + (rest >= half ? 1 : 0);
}

}  // namespace

std::string masked(std::string_view mask, float value) {
  size_t point = mask.find('.');
  size_t before = mask.substr(0, point).size();
  size_t after = point == std::string_view::npos ? 0 : mask.size() - point - 1;
  std::optional<uint64_t> digits;
  if (std::isfinite(value)) digits = roundedDigits(std::fabs(value), after);
  if (!digits) return console::masked(mask, value);

  uint64_t scale = 1;
  for (size_t i = 0; i < after; ++i) scale *= 10;
  char integer[24];
  char* integerEnd = std::to_chars(integer, integer + sizeof integer, *digits / scale).ptr;
  std::string_view integerText(integer, static_cast<size_t>(integerEnd - integer));
  std::string tail;
  if (point != std::string_view::npos) {
    char fraction[24];
    char* fractionEnd = std::to_chars(fraction, fraction + sizeof fraction, *digits % scale).ptr;
    auto written = static_cast<size_t>(fractionEnd - fraction);
    tail = "." + std::string(after - written, '0') + std::string(fraction, written);
  }

  std::string_view sign = value < 0 ? "-" : "";
  size_t needed = sign.size() + integerText.size();
  if (needed > before && integerText == "0") {  // the leading zero gives way first
    integerText = {};
    needed = sign.size();
  }
  if (needed > before)
    return "%" + std::string(sign) + std::string(integerText.empty() ? "0" : integerText) + tail;
  return std::string(before - needed, ' ') + std::string(sign) + std::string(integerText) + tail;
}

}  // namespace quendral
