#include "quendral/calculators/page.hpp"

#include <algorithm>

#include "console/format/utf8.hpp"
#include "quendral/calculators/designs.hpp"
#include "quendral/calculators/refusal_words.hpp"

namespace quendral {

Next clearForMainMenu(console::PrintConsole& con) {
  con.cls();
  con.color(yellow, blue);
  return Next::MainMenu;
}

Next mainMenuOrQuit(console::PrintConsole& con, std::string_view answer, Next otherwise) {
  if (answered(answer, 'Y')) return clearForMainMenu(con);
  if (answered(answer, 'Q')) return Next::Termination;
  return otherwise;
}

void printLines(console::PrintConsole& con, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) con.print(line);
}

float askFrequency(console::PrintConsole& con, std::string_view prompt) {
  console::Screen& screen = con.screen();
  int questionRow = screen.row();
  bool refused = false;
  for (;;) {
    float frequency = con.askNumber(prompt);
    // An answer on the last row scrolls the page, the question with it.
    questionRow = std::min(questionRow, screen.row() - 1);
    std::optional<CalculatorRefusal> refusal = calculatorFrequencyRefusal(frequency);
    if (!refusal) {
      if (refused) screen.clearRows(questionRow - 1, questionRow - 1);
      return frequency;
    }
    // The answer goes, with anything under it ("Redo from start", an answer run onto the
    // next row); the message takes the blank line above the question.
    refused = true;
    screen.clearRows(questionRow - 1, screen.textRows());
    con.locate(questionRow - 1, 1);
    con.print(refusalWords(refusal->fault).shown);
  }
}

void printAnswered(console::PrintConsole& con, std::string_view prompt, std::string_view answer) {
  console::Screen& screen = con.screen();
  screen.write(prompt);
  screen.write("? ");
  std::u32string echo = console::decodeUtf8(answer);
  echo.resize(std::min(echo.size(), console::PrintConsole::answerLimit));
  for (char32_t c : echo) screen.put(c);
  screen.newLine();
}

}  // namespace quendral
