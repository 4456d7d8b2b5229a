/*
 * Stands between the designs and the command line for the design commands: a design's refusal
 * becomes an option's name with a reason, and its pages are drawn on a Screen and read back as
 * text.
 */
#include "tavik/commands/design_command_parts.hpp"

#include <stdexcept>
#include <vector>

#include "console/cli/drawn_page.hpp"
#include "console/format/format.hpp"
#include "console/input/host.hpp"
#include "console/screen/screen.hpp"
#include "tavik/commands/typed_number.hpp"
#include "tavik/refusal_words.hpp"

namespace tavik {

namespace {}  // namespace

cli::Option frequencyOption() {
  return {.name = "frequency",
          .value = "MHZ",
          .help = "the design frequency, above 0 and below 30 MHz",
          .sweeps = true,
          .refuses = refusing([](double mhz) { return frequencyRefusal(mhz); }),
          .reads = readTypedNumber};
}

// An answer without a case of its own is put down to "frequency", so a new answer given by another
// option needs a case here.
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
    // Each page gets a new screen and host, so no rows carry over from the page before; the pages
    // are gathered and emitted in one call.
    console::Screen page;
    console::cli::PageHost host;
    console::WriteConsole con(page, host);
    write(con);
    text += "\n" + console::cli::rowsAbove(page);
  }
  emit(text);
}

}  // namespace tavik
