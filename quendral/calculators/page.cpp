#include "quendral/calculators/page.hpp"

#include <algorithm>

#include "console/format.hpp"
#include "quendral/calculators/figures.hpp"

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

std::string_view calculatorFrequencyRefusal(float frequencyMhz) {
  if (!(frequencyMhz > 0)) return "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***";
  DipoleFigures dipole = dipoleFigures(frequencyMhz);
  LimbRange limbs = limbRange(frequencyMhz);
  ArmLength arm = tMatchArm(frequencyMhz);
  if (console::allFinite({dipole.lambdaMm, dipole.lambdaIns, dipole.lengthMm, dipole.lengthIns,
                          limbs.minMm, limbs.maxMm, limbs.minIns, limbs.maxIns, arm.mm, arm.ins}))
    return {};
  return "      *** THE FREQUENCY IS TOO SMALL TO CALCULATE ***";  // only one near 0 has no figures
}

float askFrequency(console::PrintConsole& con, std::string_view prompt) {
  console::Screen& screen = con.screen();
  int questionRow = screen.row();
  bool refused = false;
  for (;;) {
    float frequency = con.askNumber(prompt);
    // An answer on the last row scrolls the page, the question with it.
    questionRow = std::min(questionRow, screen.row() - 1);
    std::string_view refusal = calculatorFrequencyRefusal(frequency);
    if (refusal.empty()) {
      if (refused) screen.clearRows(questionRow - 1, questionRow - 1);
      return frequency;
    }
    // The answer goes, with anything under it ("Redo from start", an answer run onto the
    // next row); the message takes the blank line above the question.
    refused = true;
    screen.clearRows(questionRow - 1, screen.textRows());
    con.locate(questionRow - 1, 1);
    con.print(refusal);
  }
}

}  // namespace quendral
