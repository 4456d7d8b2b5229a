/*
 * Takes the user through the design report on the console, one page and one question at a time.
 * DesignReport installs a printer error handler on channel 1, lets HardCopyScreen open that
 * channel on the printer or the screen, and then has ReportPages write the pages through it.
 * Questions go through the console itself, so they stay on the screen when the pages go to a
 * printer. The bushing question recomputes the design, so the caller's run and answers change. The
 * result selects the main menu or termination.
 */
#include "quendral/yagi/report.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quendral/answers.hpp"
#include "quendral/yagi/design_input.hpp"
#include "quendral/yagi/design_yagi.hpp"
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
    // The cut falls just after the separator, so the "/" or blank stays at the end of the earlier
    // line. With width 72, a separator at index 50 gives a cut of 51; one at index 20 gives 21,
    // which is under 36, so the line is cut at 72 instead of being left mostly empty. At that
    // width a pass removes at least 36 characters, so the loop ends.
    cut = cut == std::string_view::npos || cut < width / 2 ? width : cut + 1;
    lines.push_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  // What is left fits in one line; an empty text gives one empty line.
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
    // Any other key repeats the question and waits again; this screen does not open channel 1
    // until Y or N is pressed.
    con.print(prompt);
  }
}

// Mounting 1: the explanation and the bushing's questions; the design takes the bushing.
void ElementProtrusionPage(PrintConsole& con, RunValues& run, YagiAnswers& answers,
                           const CurveValues& curve) {
  console::Channel& out = con.channel1();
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
  UnitSystem units = answered(unit, 'E') ? UnitSystem::English : UnitSystem::Metric;
  const char* prompt = units == UnitSystem::English
                           ? "         What is the thickness of the shoulder bushing <in ins>  "
                           : "         What is the thickness of the shoulder bushing <in mm>  ";
  ProtrusionLeadIn(out, &con, units);
  con.color(brightWhite, blue);
  // The bushing is judged by making the whole design with it: the thickness tried is put in the
  // answers first, and the refusal of that design, if there is one, becomes the line handed back
  // to the question.
  float thickness = askNumberUntil(con, prompt, [&](float answer) {
    answers.bushing = BushingAnswer{units, answer};
    return refusalLine(refusalOf(designYagi(answers, curve)));
  });
  // Stored again from the value the question returned, so the design below does not depend on
  // which attempt the check saw last. std::get throws if that design is a refusal, so the
  // thickness returned must be one the check has accepted.
  answers.bushing = BushingAnswer{units, thickness};
  run = std::get<RunValues>(designYagi(answers, curve));
  con.cls();
  con.color(yellow, blue);
  ProtrusionPage(out, run);
}

// The report after the hard-copy choice.
Next ReportPages(PrintConsole& con, RunValues& run, YagiAnswers& answers,
                 const CurveValues& curve) {
  console::Channel& out = con.channel1();

  con.color(yellow, blue);
  con.cls();
  DesignDetailsPage(out, &con, run, ReportStamp{con.date(), con.time()});
  con.color(brightWhite, blue);
  con.locate(24, 18);
  std::string answer = con.askText("Continue with element length  <Y/N/Q(quit)> ");
  // N leaves the whole report here, while N at the protrusion and spacing questions passes over
  // just that page. An answer that is neither N nor Q goes on.
  if (answered(answer, 'N')) {
    con.cls();
    return Next::MainMenu;
  }
  if (answered(answer, 'Q')) return Next::Termination;

  con.color(yellow, blue);
  con.cls();
  ElementLengthPage(out, run);
  con.color(brightWhite, blue);
  con.locate(24, 4);
  // The other mountings have no bushing, so neither the question nor the page is shown for them.
  if (run.design.mounting == MountingType::InsulatedThru) {
    answer = con.askText("Continue with element protrusion  <Y/N/Q>  ");
    if (answered(answer, 'Q')) return Next::Termination;
    if (answered(answer, 'N')) {
      con.cls();
    } else {
      con.color(yellow, blue);
      ProtrusionHeading(out);
      ElementProtrusionPage(con, run, answers, curve);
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
    ElementSpacingPage(out, &con, run);
    con.color(brightWhite, blue);
  }

  con.locate(24, 18);
  // N has no branch of its own here: whatever is not taken as Q leads to the last two pages.
  answer = con.askText("Continue with progressive spacing   <Y/Q>  ");
  if (answered(answer, 'Q')) return Next::Termination;
  if (answered(answer, 'Y')) con.cls();  // any other answer prints below what is on the screen
  con.color(yellow, blue);
  ProgressiveSpacingPage(out, run);
  BoomLengthPage(out, run);

  con.color(brightWhite, blue);
  con.locate(24, 18);
  answer = con.askText("Do you wish to return to Main Menu <Y/Q> ");
  if (answered(answer, 'Y')) {
    con.color(yellow, blue);
    con.cls();
    return Next::MainMenu;
  }
  // Anything not taken as Y counts as Q here.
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
      // Put back for both answers, so that a retry goes on with the page the report had reached.
      con.screen() = page;
      return pressed(key, 'R');
    }
  }
}

}  // namespace

Next DesignReport(PrintConsole& con, RunValues& run, YagiAnswers& answers,
                  const CurveValues& curve) {
  // Set before HardCopyScreen opens the channel, so that the handler is already in place when the
  // first output goes to the printer. It holds the console by reference.
  con.channel1().setErrorHandler(
      [&con](const std::string& message) { return PrinterErrorScreen(con, message); });
  Next next = Next::MainMenu;  // also when the user gives up the printout
  try {
    std::optional<Next> quit = HardCopyScreen(con);
    next = quit ? *quit : ReportPages(con, run, answers, curve);
    con.channel1().endPrintout();  // however the report was left, what it printed is one printout
  } catch (const console::PrintoutAbandoned&) {
  }
  // Reached after a finished report and after an abandoned one, so the handler with its reference
  // to the console is taken off in both cases.
  con.channel1().setErrorHandler(nullptr);
  return next;
}

}  // namespace quendral
