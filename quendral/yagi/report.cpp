#include "quendral/yagi/report.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quendral/answers.hpp"
#include "quendral/yagi/figures.hpp"
#include "quendral/yagi/report_pages.hpp"

namespace quendral {

using console::PrintConsole;

namespace {

// A long device message (a long path) in lines of at most `width`, broken after a "/" or
// a blank where one is near.
std::vector<std::string_view> brokenLines(std::string_view text, size_t width) {
  std::vector<std::string_view> lines;
  while (text.size() > width) {
    size_t cut = text.substr(0, width).find_last_of("/ ");
    cut = cut == std::string_view::npos || cut < width / 2 ? width : cut + 1;
    lines.push_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  lines.push_back(text);
  return lines;
}

// Opens channel 1 on the printer or the screen; nothing when the user quits.
std::optional<Next> HardCopyScreen(PrintConsole& con) {
  const std::string stars = "   " + std::string(75, '*');
  const char* const prompt = "Do you want a hard copy ?    <Y/N/Q(quit)>";
  con.locate(12, 5);
  con.print(stars);
  con.color(brightWhite, blue);
  con.print("          ***** IF YOU WANT A HARD COPY TURN ON YOUR PRINTER NOW *****");
  con.color(yellow, blue);
  con.print(stars);
  con.print();
  con.print();
  con.print();
  con.color(brightWhite, blue);
  con.locate(24, 20);
  con.print(prompt);
  for (;;) {
    console::Key key = con.waitKey();
    if (pressed(key, 'Y')) {
      con.channel1().open("LPT1:");
      return std::nullopt;
    }
    if (pressed(key, 'N')) {
      con.channel1().open("SCRN:");
      return std::nullopt;
    }
    if (pressed(key, 'Q')) return Next::Termination;
    con.print(prompt);
  }
}

// Mounting 1: the bushing question, the headings and the table.
void ElementProtrusionPage(PrintConsole& con, RunValues& run) {
  console::Channel& out = con.channel1();
  YagiDesign& d = run.design;
  con.print();
  con.print("          Each element has a shoulder bushing on each side of the boom to");
  con.print("          insulate it from the boom.  The protrusion is measured from the");
  con.print("          face of the shoulder bushing to the end of the element, on each");
  con.print("          side of the boom.");
  con.print();
  con.print("            The program uses ENGLISH and METRIC units.");
  con.print();
  con.color(brightWhite, blue);
  std::string unit =
      con.askText("       Which unit would you like to use for this measurement- <E/M>  ");
  if (!answered(unit, 'E')) {
    con.color(brightWhite, blue);
    con.print();
    con.print();
    d.bushingThicknessMm =
        askNumberUntil(con, "         What is the thickness of the shoulder bushing <in mm>  ",
                       [&](float mm) { return bushingRefusal(run, mm); });
    con.cls();
    con.color(yellow, blue);
    out.print();
    out.print();
    out.print("          ***** ELEMENT PROTUSION FROM BUSHING TO END OF ELEMENT*****");
    out.print();
    out.print();
    out.print("              The thickness of the shoulder bushing is  ", d.bushingThicknessMm,
              " mm");
    out.print();
  } else {
    out.print();
    out.print();
    con.color(brightWhite, blue);
    float inches =
        askNumberUntil(con, "         What is the thickness of the shoulder bushing <in ins>  ",
                       [&](float in) { return bushingRefusal(run, in * mmPerInch); });
    con.cls();
    out.print();
    con.color(yellow, blue);
    out.print("          ***** ELEMENT PROTUSION FROM BUSHING TO END OF ELEMENT*****");
    out.print();
    d.bushingThicknessMm = inches * mmPerInch;
    out.print("              The thickness of the shoulder bushing is  ", inches, "ins");
    out.print();
  }
  ProtrusionTable(con, run);
}

// The report after the hard-copy choice.
Next ReportPages(PrintConsole& con, RunValues& run) {
  console::Channel& out = con.channel1();
  YagiDesign& d = run.design;

  con.color(yellow, blue);
  con.cls();
  DesignDetailsPage(con, d);
  con.color(brightWhite, blue);
  con.locate(24, 18);
  std::string answer = con.askText("Continue with element length  <Y/N/Q(quit)> ");
  if (answered(answer, 'N')) {
    con.cls();
    return Next::MainMenu;
  }
  if (answered(answer, 'Q')) return Next::Termination;

  con.color(yellow, blue);
  con.cls();
  ElementLengthPage(con, run);
  con.color(brightWhite, blue);
  con.locate(24, 4);
  if (d.mounting == MountingType::InsulatedThru) {
    answer = con.askText("Continue with element protrusion  <Y/N/Q>  ");
    if (answered(answer, 'Q')) return Next::Termination;
    if (answered(answer, 'N')) {
      con.cls();
    } else {
      con.color(yellow, blue);
      out.print();
      out.print("      ***** ELEMENT PROTRUSION FROM BUSHING TO END OF ELEMENT *****");
      ElementProtrusionPage(con, run);
      out.print("   " + std::string(72, '-'));
    }
  }

  con.color(brightWhite, blue);
  con.print();
  con.print();
  con.locate(24, 18);
  answer = con.askText("Continue with element spacing  <Y/N/Q>  ");
  if (answered(answer, 'Q')) return Next::Termination;
  if (!answered(answer, 'N')) {
    con.cls();
    con.color(yellow, blue);
    ElementSpacingPage(con, run);
    con.color(brightWhite, blue);
  }

  con.locate(24, 18);
  answer = con.askText("Continue with progressive spacing   <Y/Q>  ");
  if (answered(answer, 'Q')) return Next::Termination;
  if (answered(answer, 'Y')) con.cls();  // any other answer prints below what is on the screen
  con.color(yellow, blue);
  ProgressiveSpacingPage(con, run);
  BoomLengthPage(con, run);

  con.color(brightWhite, blue);
  con.locate(24, 18);
  answer = con.askText("Do you wish to return to Main Menu <Y/Q> ");
  if (answered(answer, 'Y')) {
    con.color(yellow, blue);
    con.cls();
    return Next::MainMenu;
  }
  return Next::Termination;
}

// Shown when the printer fails: true to try it again, false to give up the printout.
bool PrinterErrorScreen(PrintConsole& con, const std::string& message) {
  console::Screen page = con.screen();  // the report's page comes back as it was
  con.color(yellow, blue);
  con.cls();
  con.locate(5, 27);
  con.color(blinkingWhite);
  con.print("***** PRINTER ERROR *****");
  con.color(yellow, blue);
  con.locate(9, 1);
  con.print("        The printer could not take the report:");
  con.print();
  for (std::string_view line : brokenLines(message, 72)) con.print("        ", line);
  con.print();
  con.print("        Check that the printer is on, on line and has paper, then press R.");
  con.print("        Press A to give up the printout and return to the Main Menu.");
  con.color(brightWhite, blue);
  con.locate(24, 20);
  con.print("Retry or Abandon the printout ?    <R/A>");
  for (;;) {
    console::Key key = con.waitKey();
    if (pressed(key, 'R') || pressed(key, 'A')) {
      con.screen() = page;
      return pressed(key, 'R');
    }
  }
}

}  // namespace

std::string_view bushingRefusal(RunValues run, float thicknessMm) {
  run.design.bushingThicknessMm = thicknessMm;
  if (isShowable(run)) return {};
  return "         The shoulder bushing thickness is out of range for the design";
}

Next DesignReport(PrintConsole& con, RunValues& run) {
  con.channel1().setErrorHandler(
      [&con](const std::string& message) { return PrinterErrorScreen(con, message); });
  Next next = Next::MainMenu;  // also when the user gives up the printout
  try {
    std::optional<Next> quit = HardCopyScreen(con);
    next = quit ? *quit : ReportPages(con, run);
    con.channel1().endPrintout();  // however the report was left, what it printed is one printout
  } catch (const console::PrintoutAbandoned&) {
  }
  con.channel1().setErrorHandler(nullptr);
  return next;
}

}  // namespace quendral
