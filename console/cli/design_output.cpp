/*
 * Turns option text into numbers and text for the design commands; each reader returns an empty
 * string on success, or a reason worded to follow the option's name in a refusal.
 */
#include "console/cli/design_output.hpp"

#include <charconv>

#include "console/dialects/print_console.hpp"
#include "console/format/utf8.hpp"

namespace console {

std::string optionGiven(std::string_view option, std::string_view value) {
  std::string given = "--" + std::string(option);
  if (!value.empty()) given += " " + shownArgument(value);
  return given;
}

std::string printoutLines(std::string_view paper) {
  std::string lines;
  // Line feeds stay, so "A\r\n\fB" becomes "A\nB".
  for (char c : paper)
    if (c != '\r' && c != '\f') lines += c;
  return lines;
}

std::string readNumber(std::string_view text, float& value) {
  double exact = 0;
  std::string why = readNumber(text, exact);
  // Set even when a reason is returned: blank text leaves 0 here, whereas the double overload
  // leaves its argument untouched.
  value = static_cast<float>(exact);
  return why;
}

std::string readNumber(std::string_view text, double& value) {
  // A question reads an empty answer as 0; an option left empty has no value at all.
  if (text.find_first_not_of(' ') == std::string_view::npos) return "needs a number";
  switch (parseNumber(text, value)) {
    case NumberAnswer::Valid: return {};
    case NumberAnswer::Overflow: return "is too large a number";
    case NumberAnswer::NotANumber: break;
  }
  return "is not a number";
}

std::string readText(std::string_view text, std::string& value) {
  if (!printableText(text)) return "holds a control character or is not UTF-8";
  // Counts decoded characters, not bytes; the check above has already ensured valid UTF-8.
  if (decodeUtf8(text).size() > PrintConsole::answerLimit)
    return "is longer than the " + std::to_string(PrintConsole::answerLimit) +
           " characters a question takes";
  if (!parseText(text, value)) return "has a comma outside quotes";
  return {};
}

std::string shortest(float value) {
  char text[32];
  // 0.1f gives "0.1", and infinity gives "inf"; "null" appears only if the conversion itself
  // fails.
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("null");
}

}  // namespace console
