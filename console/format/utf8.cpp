/*
 * Turns UTF-8 bytes into code points and back; malformed input gives '?' in place of an error, and
 * the string encoder joins the single-character encodings.
 */
#include "console/format/utf8.hpp"

namespace console {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte or
    // 0xF8 and above.
    int extra = byte < 0x80         ? 0
                : (byte >> 5) == 6  ? 1
                : (byte >> 4) == 14 ? 2
                : (byte >> 3) == 30 ? 3
                                    : -1;
    // A sequence cut off by the end of the text is caught here, before the loop below could read
    // past it.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out += U'?';
      ++i;
      continue;
    }
    // Keeps the lead byte's payload: E2 94 80 starts as 2, then becomes 0x94, then 0x2500.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    out += valid ? c : U'?';
    // After a bad sequence only its lead byte is skipped, so an ordinary character behind it still
    // gets decoded.
    i += valid ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

std::string encodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += encodeUtf8(c);
  return out;
}

}  // namespace console
