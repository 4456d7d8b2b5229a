/*
 * Carries a program's printing to the Screen and its questions to the Host. A question goes
 * through answer(), which shows the prompt and reads a line; parseNumber or parseText then judges
 * that line, and redo() prints the refusal before the loop asks again. The parsers touch neither
 * screen nor host, so they can be called on their own.
 */
#include "console/dialects/print_console.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "console/input/line_input.hpp"

namespace console {

namespace {

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// With longLast the third number gets four places: 12, 23, 2026 gives 12-23-2026, while 14, 5, 9
// without it gives 14:05:09.
std::string twoDigits(int a, int b, int c, char separator, bool longLast) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, longLast ? "%02d%c%02d%c%04d" : "%02d%c%02d%c%02d", a,
                separator, b, separator, c);
  return buffer;
}

// Optional sign, digits with an optional point (at least one digit), an optional exponent
// with E or D. Returns the text in the form the standard reader takes, or nothing.
std::optional<std::string> numberText(std::string_view text) {
  std::string out;
  size_t i = 0;
  auto digits = [&] {
    size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') out += text[i++];
    return i - from;
  };
  // std::from_chars takes no leading plus and no D, so the sign is dropped and the letter becomes
  // e: +1.5D3 turns into 1.5e3.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    out += text[i++];
    mantissa += digits();
  }
  // Digits on both sides of the point count together: "5." and ".5" pass, "." does not.
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && std::string_view("eEdD").find(text[i]) != std::string_view::npos) {
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    if (digits() == 0) return std::nullopt;
  }
  // Anything left over, as in "12 3" or "1,2", refuses the whole answer.
  if (i != text.size()) return std::nullopt;
  return out;
}

}  // namespace

NumberAnswer parseNumber(std::string_view text, float& value) {
  double exact = 0;
  NumberAnswer answer = parseNumber(text, exact);
  // The double reading refuses what lies beyond the largest float, so this narrowing cannot
  // overflow.
  value = static_cast<float>(exact);
  return answer;
}

NumberAnswer parseNumber(std::string_view text, double& value) {
  std::string_view answer = trimmed(text);
  // Set before the first return: an empty answer is a valid 0, and a refused one leaves 0 behind.
  value = 0;
  if (answer.empty()) return NumberAnswer::Valid;
  std::optional<std::string> number = numberText(answer);
  if (!number) return NumberAnswer::NotANumber;
  double parsed = 0;
  auto result = std::from_chars(number->data(), number->data() + number->size(), parsed);
  // from_chars gives one code for both ends of the range, so the exponent's sign tells them apart:
  // 1e-400 stays 0, 1e400 is Overflow.
  if (result.ec == std::errc::result_out_of_range) {
    // Too small a magnitude reads as zero; too large does not fit.
    return number->find("e-") != std::string::npos ? NumberAnswer::Valid : NumberAnswer::Overflow;
  }
  if (result.ec != std::errc() || !std::isfinite(parsed)) return NumberAnswer::NotANumber;
  // 1e39 fits a double but no float, and is refused here for both overloads.
  if (std::fabs(parsed) > std::numeric_limits<float>::max()) return NumberAnswer::Overflow;
  value = parsed;
  return NumberAnswer::Valid;
}

bool parseText(std::string_view text, std::string& value) {
  std::string_view answer = trimmed(text);
  if (!answer.empty() && answer[0] == '"') {
    size_t close = answer.find('"', 1);
    // An unclosed quote takes the rest of the answer, commas included.
    if (close == std::string_view::npos) {
      value = answer.substr(1);
      return true;
    }
    // Only blanks may follow the closing quote. Between the quotes, commas and outer blanks are
    // kept, so " A, B " in quotes comes back with both.
    if (!trimmed(answer.substr(close + 1)).empty()) return false;
    value = answer.substr(1, close - 1);
    return true;
  }
  if (answer.find(',') != std::string_view::npos) return false;
  value = answer;
  return true;
}

PrintConsole::PrintConsole(Screen& screen, Host& host)
    : screen_(screen), host_(host), channel_(screen) {
  // The page stays up to date while a printer keeps the program waiting, and the host acts
  // there on a resize or Ctrl-Z as it does while it waits for a key.
  channel_.setWhileWaiting([this] { host_.present(); });
}

void PrintConsole::color(int foreground) {
  screen_.setForeground(foreground);
}

void PrintConsole::color(int foreground, int background) {
  screen_.setForeground(foreground);
  screen_.setBackground(background);
}

void PrintConsole::cls() {
  screen_.clear();
}

void PrintConsole::locate(int row, int column) {
  screen_.locate(row, column == 0 ? screen_.column() : column);
}

void PrintConsole::put(std::u32string_view text) {
  for (char32_t c : text) screen_.put(c);
}

std::string PrintConsole::answer(std::string_view prompt) {
  screen_.write(prompt);
  screen_.write("? ");
  host_.present();
  return readLine(screen_, host_, answerLimit, false);
}

void PrintConsole::redo(std::string_view reason) {
  if (!reason.empty()) print(reason);
  print("Redo from start");
}

float PrintConsole::askNumber(std::string_view prompt) {
  for (;;) {
    float value = 0;
    // Each break leaves the switch only, so the loop goes round and the prompt is written again.
    switch (parseNumber(answer(prompt), value)) {
      case NumberAnswer::Valid: return value;
      case NumberAnswer::Overflow: redo("Overflow"); break;
      case NumberAnswer::NotANumber: redo(); break;
    }
  }
}

std::string PrintConsole::askText(std::string_view prompt) {
  for (;;) {
    std::string value;
    if (parseText(answer(prompt), value)) return value;
    redo();
  }
}

Key PrintConsole::waitKey() {
  host_.awaitInput();
  return host_.readKey();
}

void PrintConsole::beep() {
  // Brings the page up to date first, so that what was printed before the bell is shown when it
  // sounds.
  host_.present();
  host_.bell();
}

std::string PrintConsole::date() const {
  std::tm t = host_.localTime();
  // tm_mon counts from 0 and tm_year from 1900: 11 and 126 give month 12 of 2026.
  return twoDigits(t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, '-', true);
}

std::string PrintConsole::time() const {
  std::tm t = host_.localTime();
  return twoDigits(t.tm_hour, t.tm_min, t.tm_sec, ':', false);
}

}  // namespace console
