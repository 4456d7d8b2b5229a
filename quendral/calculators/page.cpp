#include "quendral/calculators/page.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "quendral/calculators/figures.hpp"

namespace quendral {

namespace {

void blankRow(console::PrintConsole& con, int row) {
  con.locate(row, 1);
  con.print(std::string(console::Screen::width, ' '), console::keepLine);
}

// The largest figure a calculator prints is .473 wavelength in millimetres.
bool hasWavelength(float frequencyMhz) {
  return frequencyMhz > 0 && std::isfinite(wavelengthM(frequencyMhz) * 1000 * 473);
}

}  // namespace

bool answerIs(std::string_view answer, char upperCaseLetter) {
  char lowerCaseLetter = static_cast<char>(upperCaseLetter - 'A' + 'a');
  return answer.size() == 1 && (answer[0] == upperCaseLetter || answer[0] == lowerCaseLetter);
}

void printLines(console::PrintConsole& con, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) con.print(line);
}

float askFrequency(console::PrintConsole& con, std::string_view prompt) {
  bool refused = false;
  for (;;) {
    float frequency = con.askNumber(prompt);
    // The answer has moved the cursor to the line below the question.
    int questionRow = std::max(con.screen().row() - 1, 2);
    if (hasWavelength(frequency)) {
      if (refused) {
        blankRow(con, questionRow - 1);
        con.locate(questionRow + 1, 1);
      }
      return frequency;
    }
    refused = true;
    blankRow(con, questionRow);
    con.locate(questionRow - 1, 1);
    con.print("      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***");
  }
}

}  // namespace quendral
