// How QUENDRAL's questions read their answers: exactly, so a listed letter counts in
// either case and nothing else does ("yes" is not "Y").
#pragma once

#include <string_view>

#include "console/dialects/print_console.hpp"
#include "console/input/keys.hpp"

namespace quendral {

inline bool answered(std::string_view answer, char upperCaseLetter) {
  char lowerCaseLetter = static_cast<char>(upperCaseLetter - 'A' + 'a');
  return answer.size() == 1 && (answer[0] == upperCaseLetter || answer[0] == lowerCaseLetter);
}

inline bool pressed(const console::Key& key, char upperCaseLetter) {
  char lowerCaseLetter = static_cast<char>(upperCaseLetter - 'A' + 'a');
  return key.kind == console::Key::Char && (key.ch == static_cast<char32_t>(upperCaseLetter) ||
                                            key.ch == static_cast<char32_t>(lowerCaseLetter));
}

// A number question that refuses what the design cannot compute with: a short message under
// the answer, then the question again, as a number question does after "Redo from start".
// `refusal` gives the message for an answer, or nothing for one that is taken.
template <typename Refusal>
float askNumberUntil(console::PrintConsole& con, std::string_view prompt, Refusal refusal) {
  for (;;) {
    float value = con.askNumber(prompt);
    std::string_view message = refusal(value);
    if (message.empty()) return value;
    con.print(message);
  }
}

}  // namespace quendral
