// What a design given on the command line writes: its format, the numbers of its options,
// CSV rows and JSON text. Numbers are written the same in every locale, "." as the point.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cli/options.hpp"
#include "console/printer/device.hpp"

namespace console {

enum class OutputFormat { Report, Csv, Json };

// What a design command ends with: its text for standard output, or one line for standard
// error, and the exit status.
struct CommandResult {
  int status = 0;
  std::string out;
  std::string err;
};

// An option as a refusal names it: "--frequency 0", or "--frequency" with an empty value.
std::string optionGiven(std::string_view option, std::string_view value);
// A refusal: "<program>: <what>: <why>" and the status; `why` is the reason in the command
// line's words, which each design keeps beside the screen's own.
CommandResult refused(std::string_view program, std::string_view what, std::string_view why,
                      int status = 2);
// Writes the result out; the status to end with (OutputLost when standard output cannot be
// written).
int finishCommand(const CommandResult& result);

// Where a design command writes its design as it goes.
using Emit = std::function<void(std::string_view text)>;

// A printer that keeps what it is given, so that a printout can go to standard output.
class PaperPort : public PrinterPort {
 public:
  explicit PaperPort(std::string& paper) : paper_(paper) {}
  bool open() override { return true; }
  std::optional<size_t> write(std::string_view bytes) override {
    paper_ += bytes;
    return bytes.size();
  }
  std::string error() const override { return {}; }

 private:
  std::string& paper_;
};

// A printout as text lines: without the printer's CRs and form feeds.
std::string printoutLines(std::string_view paper);

// --format: report when it is not given; nothing for a name that is not one of the three.
std::optional<OutputFormat> outputFormat(const Arguments& args);

// An option's number as a number question reads the same text: why it is none, or empty.
std::string readNumber(std::string_view text, float& value);
std::string readNumber(std::string_view text, double& value);

// A free-text option as a text question would take it when typed: why it is not one, or empty.
// A line end or another control character would answer the questions after it.
std::string readText(std::string_view text, std::string& value);

// The shortest text that reads back to the same float.
std::string shortest(float value);

// One CSV record, quoted where RFC 4180 needs it, ended by LF.
std::string csvRow(const std::vector<std::string>& fields);
inline std::string csvRow(std::initializer_list<std::string> fields) {
  return csvRow(std::vector<std::string>(fields));
}

std::string jsonString(std::string_view text);

// A JSON object, its members in the order added; a value is JSON text.
class JsonObject {
 public:
  JsonObject& add(std::string_view key, float value) { return addJson(key, shortest(value)); }
  JsonObject& add(std::string_view key, const char* text) { return addJson(key, jsonString(text)); }
  JsonObject& add(std::string_view key, std::string_view text) {
    return addJson(key, jsonString(text));
  }
  JsonObject& addJson(std::string_view key, std::string json);
  // On one line, or one member per line indented by `indent` blanks.
  std::string text(int indent = 0) const;

 private:
  std::vector<std::pair<std::string, std::string>> members_;
};

// One design's figures by name, in order: the same list gives a CSV header and row, and a
// JSON object, so a figure cannot be named one way in one format and otherwise in the other.
class Figures {
 public:
  Figures& add(std::string key, float value);
  Figures& add(std::string key, std::string_view text);
  std::string csvHeader() const;
  std::string csvRow() const;
  std::string csv() const { return csvHeader() + csvRow(); }
  JsonObject json() const;

 private:
  struct Member {
    std::string key, text, json;  // json: a string's JSON text; a number's is its text
  };
  std::vector<Member> members_;
};

// A JSON array of JSON texts, one per line, each indented by `indent` blanks.
std::string jsonArray(const std::vector<std::string>& items, int indent);

}  // namespace console
