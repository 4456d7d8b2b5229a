/*
 * Writes text and figures to the Screen and reads numbers from typed lines. readReal and readWhole
 * share readNumber, which reads lines until the first word of one is accepted by parseReal or
 * parseWhole. Those check the form of the word by hand before std::from_chars converts it, so a
 * word with stray characters is refused as a whole.
 */
#include "console/dialects/write_console.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "console/format/format.hpp"
#include "console/input/line_input.hpp"

namespace console {

std::string_view firstWord(std::string_view line) {
  size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  line.remove_prefix(first);
  return line.substr(0, line.find(' '));
}

namespace {

// Takes off one sign at most: "+-5" leaves "-5", which allDigits then refuses.
std::string_view withoutSign(std::string_view word) {
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
  return word;
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool parseReal(std::string_view word, double& value) {
  std::string_view body = withoutSign(word);
  size_t exponent = body.find_first_of("eE");
  std::string_view mantissa = body.substr(0, exponent);
  size_t point = mantissa.find('.');
  std::string_view integer = mantissa.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  // One side of the point may be empty but not both: "5." and ".5" pass, "." does not.
  if (integer.empty() && fraction.empty()) return false;
  if ((!integer.empty() && !allDigits(integer)) || (!fraction.empty() && !allDigits(fraction)))
    return false;
  if (exponent != std::string_view::npos && !allDigits(withoutSign(body.substr(exponent + 1))))
    return false;
  // from_chars takes no leading plus. word[0] exists, since an empty word has already been refused
  // above.
  std::string text(word[0] == '+' ? word.substr(1) : word);
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // 1e-400 reads as 0 and is accepted; 1e400 sets HUGE_VAL and returns false, so readReal asks
    // for another line.
    value = text.find("e-") != std::string::npos || text.find("E-") != std::string::npos ? 0.0
                                                                                         : HUGE_VAL;
    return value == 0.0;
  }
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool parseWhole(std::string_view word, long long& value) {
  if (!allDigits(withoutSign(word))) return false;
  std::string_view text = word[0] == '+' ? word.substr(1) : word;
  // The form is already checked, so the range is all that can fail here; from_chars then leaves
  // value unset, and 99999999999999999999 becomes 9223372036854775807.
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // However many digits it has, it is a number: the largest of its sign stands for it.
  if (result.ec == std::errc::result_out_of_range)
    value = text[0] == '-' ? std::numeric_limits<long long>::min()
                           : std::numeric_limits<long long>::max();
  return true;
}

void WriteConsole::writeLine(std::string_view text) {
  screen_.write(text);
  screen_.newLine();
}

void WriteConsole::writeWhole(long long value) {
  screen_.write(whole(value));
}

void WriteConsole::writeReal(double value, int width, int decimals) {
  screen_.write(fixedReal(value, width, decimals));
}

std::string WriteConsole::readLine() {
  host_.present();
  return console::readLine(screen_, host_, lineLimit, true);
}

// The return type is deduced from this body, so the definition must stand before readReal and
// readWhole.
template <class Parse>
auto WriteConsole::readNumber(Parse parse) {
  for (;;) {
    std::string line = readLine();
    // The word is a view into `line`, which therefore has to stay alive until parse is done.
    std::string_view word = firstWord(line);
    if (word.empty()) continue;
    if (auto value = parse(word)) return *value;
    tone(800, 50);
  }
}

double WriteConsole::readReal() {
  return readNumber([](std::string_view word) -> std::optional<double> {
    double value = 0;
    if (parseReal(word, value)) return value;
    return std::nullopt;
  });
}

long long WriteConsole::readWhole() {
  return readNumber([](std::string_view word) -> std::optional<long long> {
    long long value = 0;
    if (parseWhole(word, value)) return value;
    return std::nullopt;
  });
}

void WriteConsole::tone(int hertz, int milliseconds) {
  // The page is brought up to date before the tone, so that it shows what was written so far.
  host_.present();
  host_.tone(hertz, milliseconds);
}

}  // namespace console
