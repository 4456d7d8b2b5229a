/*
 * Takes one Yagi design through its screens: questions, confirmation of the criteria, loading of
 * the director lengths, calculation and report. Each stage either hands on to the next or ends the
 * run with the Next value that the menu goes to. The answers and the loaded curve live only for
 * one call, while the finished design is left in the caller's RunValues. A curve that cannot be
 * loaded and a curve that fails in the calculation end on the same error screen, which leads back
 * to the main menu.
 */
#include "quendral/yagi/yagi_design.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_input.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/figures.hpp"
#include "quendral/yagi/report.hpp"

namespace quendral {

using console::PrintConsole;

namespace {

// A bad item as the screen can show it: its first characters, anything unprintable (a file
// that is not text) as "?".
std::string shownItem(std::string_view item) {
  // An item of 25 characters shows its first 20 and "...", while one of exactly 20 is shown whole.
  constexpr size_t longest = 20;
  std::string shown;
  // Bytes above 127 become "?" whether char is signed (they are below the space) or unsigned (they
  // are above "~").
  for (char c : item.substr(0, longest)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (item.size() > longest) shown += "...";
  return shown;
}

// The design cannot go on without its director lengths: say which file and what is wrong.
Next CurveFileScreen(PrintConsole& con, const CurveFile& curve,
                     const std::vector<std::filesystem::path>& folders) {
  con.color(yellow, blue);
  con.cls();
  con.locate(5, 22);
  con.color(blinkingWhite);
  con.print("***** CURVE-46.DAT CANNOT BE USED *****");
  con.color(yellow, blue);
  con.locate(9, 1);
  con.print("        The director lengths of the design come from the file CURVE-46.DAT.");
  con.print();
  // The meaning of detail and item depends on the problem: detail is the read error, the kind of
  // file or the bad item's text; item is how many lengths were found, the position of the bad one,
  // or a director's number.
  switch (curve.problem) {
    case CurveFile::Problem::NotFound:
      con.print("        It was not found in any of these folders:");
      for (const std::filesystem::path& folder : folders) con.print("          ", folder.string());
      break;
    case CurveFile::Problem::Unreadable:
      con.print("        The file ", curve.path.string());
      con.print("        cannot be read: ", curve.detail);
      break;
    case CurveFile::Problem::NotRegular:
      con.print("        The file ", curve.path.string());
      con.print("        is ", curve.detail, ", not a regular file.");
      break;
    case CurveFile::Problem::TooLarge:
      con.print("        The file ", curve.path.string());
      con.print("        is larger than 64 KiB, far more than 46 director lengths take.");
      break;
    case CurveFile::Problem::TooFewItems:
      con.print("        The file ", curve.path.string());
      con.print("        holds only", curve.item, "of the 46 director lengths.");
      break;
    case CurveFile::Problem::BadItem:
      con.print("        The file ", curve.path.string());
      con.print("        has item", curve.item, "\"" + shownItem(curve.detail) + "\"",
                " which is not a positive number.");
      break;
    case CurveFile::Problem::NoLength:
      con.print("        The file ", curve.path.string());
      con.print("        gives director", curve.item, "no length that this design can show.");
      break;
    case CurveFile::Problem::None: break;
  }
  con.color(brightWhite, blue);
  con.locate(24, 20);
  con.print("Press any key to return to the Main Menu", console::keepLine);
  con.waitKey();
  return Next::MainMenu;
}

}  // namespace

Next YagiAntennaDesign(PrintConsole& con, RunValues& run) {
  return YagiAntennaDesign(con, run, curveFolders());
}

Next YagiAntennaDesign(PrintConsole& con, RunValues& run,
                       const std::vector<std::filesystem::path>& folders) {
  YagiAnswers answers;
  // A value here means that the user's path ends at this screen; an empty optional means go on.
  if (std::optional<Next> end = DesignQuestions(con, answers, run.design)) return *end;
  if (std::optional<Next> end = CriteriaConfirmation(con, answers, run.design)) return *end;

  con.color(yellow, blue);
  // Loaded only after the questions, so a bad file is reported once the answers are confirmed. The
  // values may be used only when problem is None.
  CurveFile curve = loadCurve(folders);
  if (curve.problem != CurveFile::Problem::None) return CurveFileScreen(con, curve, folders);
  con.cls();
  con.locate(5, 20);
  con.print("***** PLEASE WAIT FOR CALCULATIONS *****");
  YagiOutcome design = designYagi(answers, curve.values);
  if (const YagiRefusal* refusal = std::get_if<YagiRefusal>(&design)) {
    // The questions have refused every answer that could be: what is left is the curve's.
    curve.problem = CurveFile::Problem::NoLength;
    // The screen now reads item as a director number. The path is still the one from loading, so
    // the message can name the file.
    curve.item = refusal->director;
    return CurveFileScreen(con, curve, folders);
  }
  // This function replaces run only here, after the calculation has succeeded; a refusal returns
  // before it.
  run = std::get<RunValues>(design);
  return DesignReport(con, run, answers, curve.values);
}

}  // namespace quendral
