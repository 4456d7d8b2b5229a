#include "console/cli/design_output.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "console/dialects/print_console.hpp"
#include "console/format/utf8.hpp"

namespace console {

std::string optionGiven(std::string_view option, std::string_view value) {
  std::string given = "--" + std::string(option);
  if (!value.empty()) given += " " + shownArgument(value);
  return given;
}

CommandResult refused(std::string_view program, std::string_view what, std::string_view why,
                      int status) {
  return {status, "",
          std::string(program) + ": " + std::string(what) + ": " + std::string(why) + "\n"};
}

int finishCommand(const CommandResult& result) {
  std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  toStandardOutput(result.out);
  return result.status;
}

std::string printoutLines(std::string_view paper) {
  std::string lines;
  for (char c : paper)
    if (c != '\r' && c != '\f') lines += c;
  return lines;
}

std::optional<OutputFormat> outputFormat(const Arguments& args) {
  auto given = args.options.find("format");
  if (given == args.options.end() || given->second == "report") return OutputFormat::Report;
  if (given->second == "csv") return OutputFormat::Csv;
  if (given->second == "json") return OutputFormat::Json;
  return std::nullopt;
}

std::string readNumber(std::string_view text, float& value) {
  double exact = 0;
  std::string why = readNumber(text, exact);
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
  if (decodeUtf8(text).size() > PrintConsole::answerLimit)
    return "is longer than the " + std::to_string(PrintConsole::answerLimit) +
           " characters a question takes";
  if (!parseText(text, value)) return "has a comma outside quotes";
  return {};
}

std::string shortest(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("null");
}

std::string csvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (const std::string& field : fields) {
    if (!row.empty()) row += ',';
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      row += field;
      continue;
    }
    row += '"';
    for (char c : field) row += c == '"' ? std::string("\"\"") : std::string(1, c);
    row += '"';
  }
  return row + "\n";
}

std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += static_cast<char>(c);
    }
  }
  return json + "\"";
}

JsonObject& JsonObject::addJson(std::string_view key, std::string json) {
  members_.emplace_back(jsonString(key), std::move(json));
  return *this;
}

std::string JsonObject::text(int indent) const {
  std::string between = indent == 0 ? ", " : ",\n" + std::string(static_cast<size_t>(indent), ' ');
  std::string json = indent == 0 ? "{" : "{\n" + std::string(static_cast<size_t>(indent), ' ');
  for (size_t i = 0; i < members_.size(); ++i) {
    if (i != 0) json += between;
    json += members_[i].first + ": " + members_[i].second;
  }
  if (indent != 0) json += "\n" + std::string(static_cast<size_t>(indent - 2), ' ');
  return json + "}";
}

std::string jsonArray(const std::vector<std::string>& items, int indent) {
  if (items.empty()) return "[]";
  std::string margin(static_cast<size_t>(indent), ' ');
  std::string json = "[";
  for (size_t i = 0; i < items.size(); ++i) json += (i == 0 ? "\n" : ",\n") + margin + items[i];
  return json + "\n" + std::string(static_cast<size_t>(indent > 2 ? indent - 2 : 0), ' ') + "]";
}

Figures& Figures::add(std::string key, float value) {
  members_.push_back({std::move(key), shortest(value), {}});
  return *this;
}

Figures& Figures::add(std::string key, std::string_view text) {
  members_.push_back({std::move(key), std::string(text), jsonString(text)});
  return *this;
}

std::string Figures::csvHeader() const {
  std::vector<std::string> header;
  for (const Member& m : members_) header.push_back(m.key);
  return console::csvRow(header);
}

std::string Figures::csvRow() const {
  std::vector<std::string> row;
  for (const Member& m : members_) row.push_back(m.text);
  return console::csvRow(row);
}

JsonObject Figures::json() const {
  JsonObject o;
  for (const Member& m : members_) o.addJson(m.key, m.json.empty() ? m.text : m.json);
  return o;
}

}  // namespace console
