#include "console/cli/options.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace console {

namespace {

// The length of the UTF-8 character at the start of `text` and its code point; 0 when the
// bytes there are not one (a stray, overlong or cut-off byte).
size_t utf8Character(std::string_view text, char32_t& code) {
  auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(0);
  size_t length = lead < 0x80   ? 1
                  : lead < 0xc2 ? 0
                  : lead < 0xe0 ? 2
                  : lead < 0xf0 ? 3
                  : lead < 0xf5 ? 4
                                : 0;
  if (length == 0 || length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7f >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3f);
  }
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

}  // namespace

bool printableText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    size_t length = utf8Character(text.substr(i), code);
    if (length == 0 || code < 0x20 || (code >= 0x7f && code <= 0x9f)) return false;
    i += length;
  }
  return true;
}

// An escape sequence pasted by mistake is never sent to the terminal as it is: control
// characters (C0, DEL and the C1 controls) and bytes that are not UTF-8 show as \xNN.
std::string shownArgument(std::string_view arg) {
  std::string text;
  for (size_t i = 0; i < arg.size();) {
    char32_t code = 0;
    size_t length = utf8Character(arg.substr(i), code);
    bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
    if (length != 0 && !control) {
      text += arg.substr(i, length);
      i += length;
      continue;
    }
    for (size_t end = i + std::max<size_t>(length, 1); i < end; ++i) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(arg[i]));
      text += escaped;
    }
  }
  return text;
}

void toStandardOutput(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    throw OutputLost{errno};
}

}  // namespace console
