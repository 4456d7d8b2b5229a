// What the commands of the command line share: their options' values read as the questions
// read them, a refusal's naming of an option, and a printout as text. Numbers are read and
// written the same in every locale, "." as the point.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/cli/options.hpp"
#include "console/printer/device.hpp"

namespace console {

// An option as a refusal names it: "--frequency 0", or "--frequency" with an empty value.
std::string optionGiven(std::string_view option, std::string_view value);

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

// An option's number as a number question reads the same text: why it is none, or empty.
std::string readNumber(std::string_view text, float& value);
std::string readNumber(std::string_view text, double& value);

// A free-text option as a text question would take it when typed: why it is not one, or empty.
// A line end or another control character would answer the questions after it.
std::string readText(std::string_view text, std::string& value);

// The shortest text that reads back to the same float.
std::string shortest(float value);

}  // namespace console
