/*
 * Prints the program line, asking the console for date and time at each call.
 */
#include "quendral/feature.hpp"

namespace quendral {

void printProgramLine(console::PrintConsole& con, std::string_view timeLabel) {
  con.print("      Program - QUENDRAL      Date: ", con.date(), timeLabel, con.time());
}

}  // namespace quendral
