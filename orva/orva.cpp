#include "orva/orva.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "console/colours.hpp"
#include "console/design_output.hpp"
#include "console/script_host.hpp"
#include "orva/vee_design.hpp"

namespace orva {

using console::keepLine;
using console::PrintConsole;
using console::tab;

namespace {

using console::colour::blue, console::colour::lightCyan;

constexpr std::string_view frequencyQuestion = "ANTENNA FREQUENCY (1.8 - 450 MHZ) ";
constexpr std::string_view heightQuestion = "HEIGHT OF FEED POINT (FT) ";
constexpr std::string_view choiceQuestion = "Please Enter Your Choice (1 - 4) ";
constexpr std::string_view printerMessage =
    "** Please Check Printer.. Then Press Any Key To Continue **";

// Channel 1's device for each device choice.
constexpr std::array<std::string_view, 5> deviceNames = {
    "SCRN:", "LPT1:", "LPT2:", "COM1:", "COM2:"};

// The printed page's drawing: the feed line, then the vee with every "x" in column 40.
constexpr std::array<std::string_view, 26> drawing = {
    "",
    "",
    "",
    "                                  FEED  POINT",
    "",
    "                                      | |",
    "                                      | |",
    "                                      #x#",
    "                                    #  x  #",
    "                                  #    x    #",
    "                                #      x      #",
    "                              #        x        #",
    "                            #          x          #",
    "                          #            x            #",
    "                        #              x              #",
    "                      #                x                #",
    "                    #                  x                  #",
    "",
    "",
    "                              TYPICAL INVERTED VEE",
    "                      APEX ANGLE SHOULD BE 90-120 DEGREES",
    "",
    "",
    "",
    "                     ** PLEASE READ THE USERS MANUAL FOR **",
    "                  ** DETAILS ON CONSTRUCTION AND ADJUSTMENT **",
};

// Blanks from `row` to the foot of the text area, so that an earlier answer (and any
// "Redo from start" under it) is gone before the question is asked there again.
void clearFrom(PrintConsole& con, int row) {
  con.screen().clearRows(row, con.screen().textRows());
}

// A number question that beeps and asks again at its own place until the answer is from
// `low` to `high`.
float askInRange(PrintConsole& con, int row, int column, std::string_view prompt, float low,
                 float high) {
  for (;;) {
    clearFrom(con, row);
    con.locate(row, column);
    float answer = con.askNumber(prompt);
    if (answer >= low && answer <= high) return answer;
    con.beep();
  }
}

void TitleScreen(PrintConsole& con) {
  con.color(lightCyan, blue);
  con.cls();
  con.print();
  con.print();
  con.print(tab(28), "**************************");
  con.print(tab(28), "*      Inverted Vee      *");
  con.print(tab(28), "*     Antenna Design     *");
  con.print(tab(28), "*   Antenna Suite 2026   *");
  con.print(tab(28), "**************************");
  con.print();
  con.print();
  con.print(tab(9), "This program computes the total length of an inverted vee");
  con.print(tab(9), "(dipole) antenna and the approximate characteristic impedance");
  con.print(tab(9), "at its feed point.");
}

void DesignQuestions(PrintConsole& con, VeeDesign& vee) {
  if (vee.recalculate == 1) {
    con.locate(16, 9);
    con.print(frequencyQuestion, vee.frequency);
  } else {
    con.print();
    con.print();
    vee.frequency = askInRange(con, 16, 9, frequencyQuestion, 1.8f, 450);
  }
  vee.height = askInRange(con, 18, 9, heightQuestion, 1, 1000);
  vee.recalculate = 0;
}

// Shown while the printer fails; any key retries, Esc gives up on the printout.
bool PrinterCheck(PrintConsole& con) {
  int row = con.screen().row(), column = con.screen().column();
  con.locate(12, 11);
  con.print(printerMessage, keepLine);
  console::Key key = con.waitKey();
  // Once answered, the message goes, so that it never stands beside a finished printout.
  con.locate(12, 11);
  con.print(std::string(printerMessage.size(), ' '), keepLine);
  con.locate(row, column);
  return key.kind != console::Key::Escape;
}

// The results on channel 1: on the screen, or on the chosen printer with its heading, the
// drawing and the page end.
void ReportLines(PrintConsole& con, VeeDesign& vee) {
  console::Channel& out = con.channel1();
  if (out.onPrinter()) {
    con.cls();
    out.print();
    out.print(tab(27), "INVERTED VEE DESIGN PROGRAM");
    out.print(tab(27), "***************************");
    out.print();
    out.print();
    out.print();
    out.print();
  }
  con.cls();
  con.print();
  out.print(tab(9), "FOR A FREQUENCY OF ", vee.frequency, " MHz:");
  out.print();
  out.print();
  out.print(tab(9), "TOTAL LENGTH OF ANTENNA: ", vee.totalLength, "FT.  (", vee.totalInches,
            " INCHES )");
  out.print();
  out.print(tab(9), "ANTENNA LENGTH PER LEG: ", vee.totalLength / 2, "FT.  (", vee.totalInches / 2,
            " INCHES )");
  out.print();
  out.print(tab(9), "FEED POINT IMPEDANCE:  ", vee.impedance, "OHMS  ( VSWR =", vee.vswr, "TO 1 )");
  out.print();
  out.print();
  out.print("NOTE:  The apex angle at the feed point should be 90 to 120 degrees;");
  out.print(tab(8), "110 degrees works well. The impedance at the feed point changes with");
  out.print(tab(8), "the height above ground, the apex angle and nearby objects, so some");
  out.print(tab(8), "adjustment will be needed to obtain a low VSWR.");
  if (out.onPrinter()) {
    for (std::string_view line : drawing) out.print(line);
    out.pageEnd();
    out.endPrintout();
    con.print();
    con.print();
    con.print("   Printout Complete...");
  }
}

void Report(PrintConsole& con, VeeDesign& vee) {
  console::Channel& out = con.channel1();
  out.open(deviceNames[static_cast<size_t>(vee.deviceChoice)]);
  try {
    ReportLines(con, vee);
  } catch (const console::PrintoutAbandoned&) {
    // The page as a printout leaves it, without the notice.
    con.cls();
    con.print();
  }
  out.close();
  vee.deviceChoice = 0;
}

void PrintMenu(PrintConsole& con, VeeDesign& vee) {
  con.locate(6, 35);
  con.print("PRINT MENU");
  con.print(tab(35), "**********");
  con.print();
  con.print(tab(28), "1 - Send Output to LPT:1 ");
  con.print(tab(28), "2 - Send Output to LPT:2 ");
  con.print(tab(28), "3 - Send Output to COM:1 ");
  con.print(tab(28), "4 - Send Output to COM:2 ");
  con.locate(15, 24);
  float answer = con.askNumber(choiceQuestion);
  // A fraction names no device: refused like an answer out of range.
  if (answer < 1 || answer > 4 || answer != std::floor(answer)) {
    vee.deviceChoice = 0;
    con.beep();
  } else {
    vee.deviceChoice = static_cast<int>(answer);
  }
}

enum class After { Results, Restart, Exit };

After ResultsMenu(PrintConsole& con, VeeDesign& vee) {
  con.print();
  con.print(tab(8), "1 - Restart Program.");
  con.print(tab(8), "2 - Recalculate with New Antenna Height.");
  con.print(tab(8), "3 - Send Output to Printer.");
  con.print(tab(8), "4 - Exit Program.");
  con.print();
  for (;;) {
    con.locate(22, 8);
    vee.menuChoice = con.askNumber(choiceQuestion);
    con.cls();
    for (int i = 0; i < 5; ++i) con.print();
    float choice = vee.menuChoice;
    if (choice == 1) {
      con.cls();
      return After::Restart;
    }
    if (choice == 2) {
      vee.recalculate = 1;
      return After::Restart;
    }
    if (choice == 3) {
      PrintMenu(con, vee);
      return After::Results;
    }
    if (choice == 4) {
      con.print(tab(36), "YERNT!");
      return After::Exit;
    }
    if (choice < 1 || choice > 5) {
      con.beep();
      return After::Results;
    }
    // 5, or a fraction from 1 to 5: asked again on the cleared page.
  }
}

}  // namespace

console::Ending runOrva(PrintConsole& con) {
  VeeDesign vee;
  // Channel 1 is first used by the first report: from there on every device error waits for
  // the printer.
  con.channel1().setErrorHandler([&con](const std::string&) { return PrinterCheck(con); });
  for (;;) {
    vee.lengthConstant = halfWaveFeetMhz;
    TitleScreen(con);
    DesignQuestions(con, vee);
    computeVee(vee);
    for (int i = 0; i < 4; ++i) con.print();
    After next = After::Results;
    while (next == After::Results) {
      Report(con, vee);
      next = ResultsMenu(con, vee);
    }
    if (next == After::Exit) return console::Ending::HandOver;
  }
}

std::string printedResults(VeeDesign vee) {
  console::Screen screen(24);
  console::ScriptHost host(screen, "");
  PrintConsole con(screen, host);
  std::string paper;
  con.channel1().setPortFactory(
      [&paper](std::string_view) { return std::make_unique<console::PaperPort>(paper); });
  vee.deviceChoice = 1;
  Report(con, vee);
  return console::printoutLines(paper);
}

}  // namespace orva
