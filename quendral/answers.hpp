// How QUENDRAL's questions read their answers: exactly, so a listed letter counts in
// either case and nothing else does ("yes" is not "Y").
#pragma once

#include <string_view>

#include "console/keys.hpp"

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

}  // namespace quendral
