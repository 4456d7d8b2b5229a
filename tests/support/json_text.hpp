// JSON as a reader other than the suite's own writer takes it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace suite_test {

// Nothing when `text` is one JSON text (RFC 8259: no NaN, no trailing comma, no second
// value after it), else where and why it is not.
inline std::string jsonFault(std::string_view text) {
  try {
    [[maybe_unused]] nlohmann::json read = nlohmann::json::parse(text);
    return "";
  } catch (const nlohmann::json::parse_error& error) {
    return error.what();
  }
}

}  // namespace suite_test
