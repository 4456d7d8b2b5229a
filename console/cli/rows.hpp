// The figures of a design as rows of values, and those rows as CSV and JSON: the same keys in
// the same order in both, a figure that does not apply null in JSON and empty in CSV.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace console::cli {

// Nothing (the figure does not apply); a computed figure, written with the digits its float
// has; a number as the command line gave it, read once from its decimal text; a whole number;
// a short code or a name.
using Value = std::variant<std::monostate, float, double, long long, std::string>;

// What a key of a row holds: for the manual of the formats, and for --help.
struct Field {
  std::string_view key;      // "boom_length_mm": the unit is part of the key
  std::string_view meaning;  // "the boom's length to the last element"
};

using Row = std::vector<Value>;

// The value as a CSV field and as JSON text.
std::string csvText(const Value& value);
std::string jsonText(const Value& value);

// One CSV record of the keys or of a row, quoted where RFC 4180 needs it, ended by LF.
std::string csvHeader(const std::vector<Field>& fields);
std::string csvRecord(const Row& row);
// The same record added to `out`.
void csvRecord(const Row& row, std::string& out);

// A JSON object of a row's members, each value beside its key; `nested` adds arrays of rows
// after them (a design's element table). Written with `indent` blanks a level, starting at
// `depth` levels, as nlohmann's json writes it, so that objects can be streamed one at a time
// into an array.
struct NestedRows {
  std::string_view key;
  const std::vector<Field>* fields;
  std::vector<Row> rows;
};
std::string jsonObject(const std::vector<Field>& fields, const Row& row,
                       const std::vector<NestedRows>& nested = {}, int depth = 0);

}  // namespace console::cli
