#include "quendral/yagi/yagi_design.hpp"

namespace quendral {

// The design screen's opening; the rest of the design is still to come.
Next YagiAntennaDesign(console::PrintConsole& con, RunValues& run) {
  con.color(14, 1);
  con.cls();
  con.print();
  con.print("                       ***** ANTENNA DESIGN *****");
  con.print();
  run.design.frequency = con.askNumber("            What is the CENTER FREQUENCY of the ANTENNA in MHz ");
  return Next::MainMenu;
}

}  // namespace quendral
