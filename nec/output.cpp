/*
 * Reads the engine's text in one forward pass, looking for three heading phrases and skipping
 * lines that belong to no known section. A frequency line opens a block, and the impedance and
 * pattern tables after it go into the newest block, so a section ahead of any frequency is an
 * error. The overload with a deck runs the plain one first, then compares counts and frequencies
 * with what was asked. The first mismatch ends the reading with its reason.
 */
#include "nec/output.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace nec {

namespace {

// The text a line at a time, its line end removed.
class Lines {
 public:
  // Holds a view, as do the lines it gives out, so the text must outlive both.
  explicit Lines(std::string_view text) : rest_(text) {}
  bool next(std::string_view& line) {
    // A line end at the very end of the text adds no empty line: "a\n" is one line, "a\n\n" two.
    if (rest_.empty()) return false;
    ++number_;
    std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
  // Counted from 1: the line that next() gave last.
  int number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

bool isBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The blank-separated fields of a line, read as numbers; none when any is not one.
std::optional<std::vector<double>> numbers(std::string_view line, std::size_t wanted) {
  std::vector<double> values;
  std::size_t at = 0;
  // Reading stops at the wanted count, so words or further columns later on the line do no harm;
  // too few fields give none.
  while (values.size() < wanted) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t", at);
    if (end == std::string_view::npos) end = line.size();
    double value = 0;
    const char* first = line.data() + at;
    const char* last = line.data() + end;
    // std::from_chars takes a minus sign but no plus.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Checking ptr refuses a field that is a number only in part, such as "12abc" or two numbers
    // run together. from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc{} || ptr != last || !std::isfinite(value)) return std::nullopt;
    values.push_back(value);
    at = end;
  }
  if (values.size() < wanted) return std::nullopt;
  return values;
}

// Cut to 60 characters so that a long line does not swamp the reason.
std::string quoted(std::string_view line) {
  std::size_t first = line.find_first_not_of(' ');
  std::string text(first == std::string_view::npos ? "" : line.substr(first));
  if (text.size() > 60) text = text.substr(0, 60) + "...";
  return "\"" + text + "\"";
}

// Marks an impedance not yet seen. numbers() returns finite values only, so NaN cannot be mistaken
// for one that was read.
constexpr double notRead = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view frequencyMark = "FREQUENCY :";
constexpr std::string_view inputMark = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view patternMark = "RADIATION PATTERNS";

}  // namespace

std::variant<EngineOutput, Unreadable> readOutput(std::string_view text) {
  EngineOutput output;
  Lines lines(text);
  std::string_view line;
  // Captures the reader by reference, so the number is that of the line read last when the message
  // is made.
  auto at = [&] { return "line " + std::to_string(lines.number()) + ": "; };
  while (lines.next(line)) {
    if (std::size_t mark = line.find(frequencyMark); mark != std::string_view::npos) {
      std::string_view value = line.substr(mark + frequencyMark.size());
      if (std::size_t unit = value.find("MHz"); unit != std::string_view::npos)
        value = value.substr(0, unit);
      auto mhz = numbers(value, 1);
      if (!mhz) return Unreadable{at() + "no frequency in " + quoted(line)};
      // The block starts with its impedance unread and no tables; later sections fill it in.
      output.frequencies.push_back({(*mhz)[0], {notRead, notRead}, {}});
    } else if (line.find(inputMark) != std::string_view::npos) {
      if (output.frequencies.empty())
        return Unreadable{at() + "input parameters before a frequency"};
      FrequencyOutput& f = output.frequencies.back();
      // Two heading lines, then a row per source: tag, segment, voltage, current, impedance...
      for (int heading = 0; heading < 2; ++heading)
        if (!lines.next(line)) return Unreadable{at() + "the input parameters end early"};
      if (!lines.next(line)) return Unreadable{at() + "no input parameter row"};
      auto row = numbers(line, 8);
      if (!row) return Unreadable{at() + "input parameters unreadable: " + quoted(line)};
      // Counting from 0, fields 2 to 5 are the real and imaginary parts of voltage and current,
      // and 6 and 7 those of the impedance. Just the first source row is read.
      f.impedance = {(*row)[6], (*row)[7]};
    } else if (line.find(patternMark) != std::string_view::npos) {
      if (output.frequencies.empty()) return Unreadable{at() + "a pattern before a frequency"};
      // Its headings end with the units line.
      bool headed = false;
      while (!headed && lines.next(line)) headed = line.find("DEGREES") != line.npos;
      if (!headed) return Unreadable{at() + "a pattern table without its headings"};
      std::vector<PatternPoint> table;
      // A blank line or the end of the text closes the table. Any other line has to be a row, so
      // stray text inside a table is refused, not skipped.
      while (lines.next(line) && !isBlank(line)) {
        auto row = numbers(line, 5);
        if (!row) return Unreadable{at() + "pattern row unreadable: " + quoted(line)};
        const std::vector<double>& r = *row;
        table.push_back({r[0], r[1], r[2], r[3], r[4]});
      }
      if (table.empty()) return Unreadable{at() + "an empty pattern table"};
      output.frequencies.back().patterns.push_back(std::move(table));
    }
  }
  // A text with none of the headings gives an output without blocks and no error; the overload
  // with a deck catches that by its count.
  return output;
}

std::variant<EngineOutput, Unreadable> readOutput(std::string_view text, const Deck& deck) {
  std::variant<EngineOutput, Unreadable> read = readOutput(text);
  // Points into `read`, so the change made to each frequency below is part of what is returned.
  EngineOutput* output = std::get_if<EngineOutput>(&read);
  if (!output) return read;
  if (output->frequencies.size() != deck.frequencies.size())
    return Unreadable{std::to_string(output->frequencies.size()) + " frequency blocks for " +
                      std::to_string(deck.frequencies.size()) + " frequencies"};
  for (std::size_t i = 0; i < deck.frequencies.size(); ++i) {
    FrequencyOutput& f = output->frequencies[i];
    // Printed to 5 significant digits.
    std::string where = "at " + std::to_string(deck.frequencies[i]) + " MHz: ";
    // The tolerance is relative, to allow for the rounding: at 146 MHz it is 0.0146 MHz, while
    // five digits are off by at most 0.005.
    if (std::abs(f.mhz - deck.frequencies[i]) > 1e-4 * deck.frequencies[i])
      return Unreadable{where + "the block is for " + std::to_string(f.mhz) + " MHz"};
    if (std::isnan(f.impedance.real())) return Unreadable{where + "no input impedance"};
    if (f.patterns.size() != deck.patterns.size())
      return Unreadable{where + std::to_string(f.patterns.size()) + " pattern tables for " +
                        std::to_string(deck.patterns.size()) + " pattern cards"};
    // Compares row counts only, not the angles in the rows.
    for (std::size_t p = 0; p < deck.patterns.size(); ++p) {
      std::size_t wanted =
          static_cast<std::size_t>(deck.patterns[p].thetaCount * deck.patterns[p].phiCount);
      if (f.patterns[p].size() != wanted)
        return Unreadable{where + "pattern " + std::to_string(p + 1) + " has " +
                          std::to_string(f.patterns[p].size()) + " rows for " +
                          std::to_string(wanted)};
    }
    // The deck's exact value replaces the rounded one, so later figures carry the frequency that
    // was asked for.
    f.mhz = deck.frequencies[i];
  }
  return read;
}

std::string lastMessage(std::string_view text) {
  Lines lines(text);
  std::string_view line, last;
  while (lines.next(line))
    if (!isBlank(line)) last = line;
  // Trims blanks at both ends. With no line but blank ones, `last` is still empty and the result
  // is an empty string.
  std::size_t first = last.find_first_not_of(" \t");
  std::size_t end = last.find_last_not_of(" \t");
  return first == std::string_view::npos ? std::string{}
                                         : std::string(last.substr(first, end - first + 1));
}

}  // namespace nec
