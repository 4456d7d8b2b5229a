// UTF-8 to code points and back: program texts are UTF-8, screen cells hold code points.
#pragma once

#include <string>
#include <string_view>

namespace console {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
std::string encodeUtf8(char32_t c);

}  // namespace console
