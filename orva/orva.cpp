#include "orva/orva.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "console/screen/colours.hpp"
#include "orva/vee_design.hpp"
#include "orva/vee_page.hpp"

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

// Blanks from `row` to the foot of the text area, so that an earlier answer (and any
// "Redo from start" under it) is gone before the question is asked there again.
void clearFrom(PrintConsole& con, int row) {
  con.screen().clearRows(row, con.screen().textRows());
}

// What the session keeps between its screens: the answers, the design from them, and the
// menus' answers.
struct Session {
  VeeAnswers answers;
  VeeDesign design;
  int recalculate = 0;   // 1 after results-menu choice 2, until a height is read
  int deviceChoice = 0;  // 0 screen, 1 LPT1:, 2 LPT2:, 3 COM1:, 4 COM2:
  float menuChoice = 0;  // answer to the results menu
};

// A number question that beeps and asks again at its own place until the answer is one
// that the design takes.
float askAnswer(PrintConsole& con, int row, int column, std::string_view prompt, VeeAnswer answer) {
  for (;;) {
    clearFrom(con, row);
    con.locate(row, column);
    float value = con.askNumber(prompt);
    if (!faultIn(answer, value)) return value;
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

void DesignQuestions(PrintConsole& con, Session& s) {
  if (s.recalculate == 1) {
    con.locate(16, 9);
    con.print(frequencyQuestion, s.answers.frequency);
  } else {
    con.print();
    con.print();
    s.answers.frequency = askAnswer(con, 16, 9, frequencyQuestion, VeeAnswer::Frequency);
  }
  s.answers.height = askAnswer(con, 18, 9, heightQuestion, VeeAnswer::Height);
  s.recalculate = 0;
  // Both answers were taken one by one, so together they are a design.
  s.design = std::get<VeeDesign>(designVee(s.answers));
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
void ReportLines(PrintConsole& con, const VeeDesign& vee) {
  console::Channel& out = con.channel1();
  if (out.onPrinter()) {
    con.cls();
    PrintedHeading(out);
  }
  con.cls();
  con.print();
  ResultLines(out, vee);
  if (out.onPrinter()) {
    PrintedDrawing(out);
    out.pageEnd();
    out.endPrintout();
    con.print();
    con.print();
    con.print("   Printout Complete...");
  }
}

void Report(PrintConsole& con, Session& s) {
  console::Channel& out = con.channel1();
  out.open(deviceNames[static_cast<size_t>(s.deviceChoice)]);
  try {
    ReportLines(con, s.design);
  } catch (const console::PrintoutAbandoned&) {
    // The page as a printout leaves it, without the notice.
    con.cls();
    con.print();
  }
  out.close();
  s.deviceChoice = 0;
}

void PrintMenu(PrintConsole& con, Session& s) {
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
    s.deviceChoice = 0;
    con.beep();
  } else {
    s.deviceChoice = static_cast<int>(answer);
  }
}

enum class After { Results, Restart, Exit };

After ResultsMenu(PrintConsole& con, Session& s) {
  con.print();
  con.print(tab(8), "1 - Restart Program.");
  con.print(tab(8), "2 - Recalculate with New Antenna Height.");
  con.print(tab(8), "3 - Send Output to Printer.");
  con.print(tab(8), "4 - Exit Program.");
  con.print();
  for (;;) {
    con.locate(22, 8);
    s.menuChoice = con.askNumber(choiceQuestion);
    con.cls();
    for (int i = 0; i < 5; ++i) con.print();
    float choice = s.menuChoice;
    if (choice == 1) {
      con.cls();
      return After::Restart;
    }
    if (choice == 2) {
      s.recalculate = 1;
      return After::Restart;
    }
    if (choice == 3) {
      PrintMenu(con, s);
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
  Session s;
  // Channel 1 is first used by the first report: from there on every device error waits for
  // the printer.
  con.channel1().setErrorHandler([&con](const std::string&) { return PrinterCheck(con); });
  for (;;) {
    TitleScreen(con);
    DesignQuestions(con, s);
    for (int i = 0; i < 4; ++i) con.print();
    After next = After::Results;
    while (next == After::Results) {
      Report(con, s);
      next = ResultsMenu(con, s);
    }
    if (next == After::Exit) return console::Ending::HandOver;
  }
}

}  // namespace orva
