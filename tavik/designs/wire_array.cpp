#include "tavik/designs/wire_array.hpp"

#include <string>

namespace tavik {

std::vector<double> lengthsFeet(const WireArray& design, double frequency) {
  std::vector<double> feet;
  for (const Length& length : design.lengths)
    feet.push_back(length.numerator / frequency * length.factor);
  return feet;
}

void WireArrayScreen(console::WriteConsole& con, DesignState& state, const WireArray& design) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(design.title);
  con.writeLine();
  EnterDesignFrequency(con, state);

  state.wavelength = 300 / state.designFrequency;
  std::vector<double> feet = lengthsFeet(design, state.designFrequency);

  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(design.title);
  ShowFrequencyHeader(con, state);
  for (int i = 0; i < design.extraBlankLines; ++i) con.writeLine();
  for (std::string_view row : design.drawing) con.writeLine(row);
  con.writeLine();
  for (size_t i = 0; i < design.lengths.size(); ++i) {
    const Length& length = design.lengths[i];
    con.writeLine(std::string(length.label) + dimension(feet[i], length.feetText) +
                  std::string(length.after));
  }
  for (std::string_view line : design.notes) con.writeLine(line);
  if (design.continuationTitle.empty()) {
    PromptMainMenu(con);
    return;
  }
  PromptMoreData(con);

  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(design.continuationTitle);
  con.writeLine();
  for (std::string_view line : design.continuation) con.writeLine(line);
  PromptMainMenu(con);
}

}  // namespace tavik
