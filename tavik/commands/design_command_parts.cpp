#include "tavik/commands/design_command_parts.hpp"

#include <stdexcept>
#include <vector>

#include "console/format/format.hpp"
#include "console/input/host.hpp"
#include "console/screen/screen.hpp"
#include "tavik/commands/typed_number.hpp"
#include "tavik/refusal_words.hpp"

namespace tavik {

namespace {

// What a page of results needs of a host: nothing is shown and nothing is asked.
class PageHost : public console::Host {
 public:
  void present() override {}
  void awaitInput() override {}
  console::Key readKey() override { throw std::logic_error("a page of results asks nothing"); }
  void bell() override {}
  void tone(int, int) override {}
  void finish() override {}
};

// The rows written so far, above the cursor, without the blank rows around them.
std::string rowsAbove(const console::Screen& shown) {
  std::vector<std::string> rows;
  for (int row = 1; row < shown.row(); ++row) rows.push_back(shown.rowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  std::string text;
  for (size_t i = first; i < rows.size(); ++i) text += rows[i] + "\n";
  return text;
}

}  // namespace

cli::Option frequencyOption() {
  return {.name = "frequency",
          .value = "MHZ",
          .help = "the design frequency, above 0 and below 30 MHz",
          .sweeps = true,
          .refuses = refusing([](double mhz) { return frequencyRefusal(mhz); }),
          .reads = readTypedNumber};
}

std::string_view optionFor(Answer answer) {
  switch (answer) {
    case Answer::LowestFrequency: return "low";
    case Answer::HighestFrequency: return "high";
    case Answer::WaveAngle: return "wave-angle";
    default: return "frequency";
  }
}

cli::Refusal commandRefusal(const Refusal& refusal) {
  std::string why(refusalReason(refusal));
  if (const RefusalWords* words = wordsFor(refusal); words && words->showsBound)
    why += " (" + console::fixedReal(refusal.bound, 3, 2) + " MHz)";
  return {std::string(optionFor(refusal.answer)), why};
}

void emitPages(const console::Emit& emit, std::initializer_list<PageWriter> pages) {
  std::string text;
  for (const PageWriter& write : pages) {
    console::Screen page;
    PageHost host;
    console::WriteConsole con(page, host);
    write(con);
    text += "\n" + rowsAbove(page);
  }
  emit(text);
}

}  // namespace tavik
