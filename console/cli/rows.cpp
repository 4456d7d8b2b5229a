#include "console/cli/rows.hpp"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

namespace console::cli {

namespace {

using Json = nlohmann::ordered_json;

// The shortest decimal text that reads back to the same number of its own type.
template <class Number>
std::string shortestText(Number value) {
  char text[40];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

// Appends each kind of value to a CSV record: numbers straight from their digits, a text
// quoted only where it needs to be.
struct CsvField {
  std::string& out;
  template <class Number>
  void digits(Number v) const {
    char text[40];
    auto [end, error] = std::to_chars(text, text + sizeof text, v);
    if (error == std::errc()) out.append(text, end);
  }
  void operator()(std::monostate) const {}
  void operator()(float v) const {
    if (std::isfinite(v)) digits(v);
  }
  void operator()(double v) const {
    if (std::isfinite(v)) digits(v);
  }
  void operator()(long long v) const { digits(v); }
  void operator()(const std::string& text) const {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
      out += text;
      return;
    }
    out += '"';
    for (char c : text) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
};

// A float goes into the JSON as the double that its shortest text reads as, which the
// writer gives back as that same text (0.1875, not 0.18749999...); a whole number as one
// (70, not 70.0), as CSV writes it.
Json number(double v) {
  if (!std::isfinite(v)) return nullptr;
  if (v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<long long>(v);
  return v;
}

struct JsonValue {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(float v) const {
    if (!std::isfinite(v)) return nullptr;
    std::string text = shortestText(v);
    double exact = 0;
    std::from_chars(text.data(), text.data() + text.size(), exact);
    return number(exact);
  }
  Json operator()(double v) const { return number(v); }
  Json operator()(long long v) const { return v; }
  Json operator()(const std::string& text) const { return text; }
};

Json objectOf(const std::vector<Field>& fields, const Row& row) {
  Json object = Json::object();
  for (size_t i = 0; i < fields.size(); ++i)
    object[std::string(fields[i].key)] = std::visit(JsonValue{}, row.at(i));
  return object;
}

}  // namespace

std::string csvText(const Value& value) {
  std::string text;
  std::visit(CsvField{text}, value);
  return text;
}

std::string jsonText(const Value& value) {
  return std::visit(JsonValue{}, value).dump();
}

std::string csvHeader(const std::vector<Field>& fields) {
  std::string header;
  for (const Field& f : fields) header += (header.empty() ? "" : ",") + std::string(f.key);
  return header + "\n";
}

std::string csvRecord(const Row& row) {
  std::string record;
  csvRecord(row, record);
  return record;
}

void csvRecord(const Row& row, std::string& out) {
  for (size_t i = 0; i < row.size(); ++i) {
    if (i != 0) out += ',';
    std::visit(CsvField{out}, row[i]);
  }
  out += '\n';
}

std::string jsonObject(const std::vector<Field>& fields, const Row& row,
                       const std::vector<NestedRows>& nested, int depth) {
  Json object = objectOf(fields, row);
  for (const NestedRows& n : nested) {
    Json rows = Json::array();
    for (const Row& r : n.rows) rows.push_back(objectOf(*n.fields, r));
    object[std::string(n.key)] = std::move(rows);
  }
  std::string text = object.dump(2);
  if (depth == 0) return text;
  std::string indented(static_cast<size_t>(2 * depth), ' ');
  for (char c : text) {
    indented += c;
    if (c == '\n') indented.append(static_cast<size_t>(2 * depth), ' ');
  }
  return indented;
}

}  // namespace console::cli
