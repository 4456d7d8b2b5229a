/*
 * Turns prepared designs into NEC-2 figures: finds an engine, runs it on the decks, and writes the
 * results as a report, rows or a plot on the output and its faults on standard error. Around that
 * stand the options and command-line text a command needs to offer such a run. Control enters at
 * simulate, which takes the decks, collects one result a design and passes each good one through
 * nec::figuresOf to the row, report or plot builders. The row builders and the field lists are
 * matched by position alone, so a change to one needs the same change in the other.
 */
#include "nec/cli/modelling.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "console/input/signals.hpp"
#include "drawing/plots.hpp"
#include "nec/engine.hpp"
#include "nec/figures.hpp"

namespace nec_cli {

namespace {

namespace signals = console::signals;
using cli::Value;

// The exit statuses of a simulation beside the layer's: the engine failed on a design (its
// line says how), and no engine to run.
constexpr int engineFailed = 3;
constexpr int noEngine = 69;

// The format must hold one conversion for a double. Text beyond 63 characters is cut by snprintf,
// not written past the buffer.
std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Adds no newline: callers end their own lines, and the progress bar depends on staying on one.
void say(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Narrows to float, which keeps about seven significant digits. Arithmetic belongs before this
// call, as in difference, so that it is done in double.
Value figure(double value) {
  return Value(static_cast<float>(value));
}
// A missing figure becomes an empty Value, not 0, so that "not measured" stays distinct from a
// real zero.
Value figure(const std::optional<double>& value) {
  return value ? figure(*value) : Value();
}
// Simulated less claimed, so a positive result means the engine gives more than the design says:
// 9.5 against a claim of 10 gives -0.5. When either side is missing there is no difference.
Value difference(const std::optional<double>& simulated, const std::optional<double>& claimed) {
  return simulated && claimed ? figure(*simulated - *claimed) : Value();
}

// The figures the design's row gives, at the design frequency (the deck's middle one).
cli::Row figureRow(const Prepared& p, const nec::Simulation& s, double spanPercent) {
  // The band has as many frequencies below the design's as above, so integer division lands on the
  // middle: 7 rows give index 3, with three each side, and 1 row gives index 0. There must be at
  // least one row.
  const nec::FrequencyFigures& f = s.rows[s.rows.size() / 2];
  const nec::FrequencyFigures& best = s.rows[s.bestGain];
  const Claims& c = p.claims;
  // These values pair by position with the keys of figureFields(). Inserting, dropping or moving
  // one here without the same edit there puts figures under the wrong keys.
  return {
      figure(spanPercent),
      Value(static_cast<long long>(s.rows.size())),
      Value(p.z0),
      figure(f.mhz),
      figure(f.impedance.real()),
      figure(f.impedance.imag()),
      figure(f.swr),
      figure(f.gainDbi),
      figure(f.gainDbd),
      figure(f.frontToBackDb),
      figure(f.eBeamWidth),
      figure(f.hBeamWidth),
      figure(best.mhz),
      figure(best.gainDbi),
      figure(best.gainDbd),
      figure(c.gainDbd),
      difference(f.gainDbd, c.gainDbd),
      figure(c.eBeamWidthDeg),
      difference(f.eBeamWidth, c.eBeamWidthDeg),
      figure(c.hBeamWidthDeg),
      difference(f.hBeamWidth, c.hBeamWidthDeg),
      figure(c.impedanceOhm),
      difference(f.impedance.real(), c.impedanceOhm),
      figure(c.vswr),
      difference(f.swr, c.vswr),
  };
}

// Nine values in the order of frequencyFields(). The same row serves --per-frequency and the json
// frequency_table, so a change here shows in both.
cli::Row frequencyRow(const nec::FrequencyFigures& f) {
  return {figure(f.mhz),           figure(f.impedance.real()), figure(f.impedance.imag()),
          figure(f.swr),           figure(f.gainDbi),          figure(f.gainDbd),
          figure(f.frontToBackDb), figure(f.eBeamWidth),       figure(f.hBeamWidth)};
}

// The report's counterpart of figure(): a missing value shows as a dash, which keeps its column
// filled.
std::string cell(const std::optional<double>& value, const char* format) {
  return value ? formatted(format, *value) : std::string("-");
}

// Aligns to the right. Text already as wide as the column or wider is returned whole, so a large
// number pushes the row out of line instead of losing digits.
std::string padded(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// A design's figures as a small table, then a row for each frequency.
std::string reportOf(const Prepared& p, const nec::Simulation& s) {
  const nec::FrequencyFigures& f = s.rows[s.rows.size() / 2];
  const nec::FrequencyFigures& best = s.rows[s.bestGain];
  const Claims& c = p.claims;
  std::string text = p.commandLine + "\n";
  if (s.rows.size() == 1)
    text += "NEC-2 (nec2c) at " + formatted("%.3f", f.mhz) + " MHz";
  else
    text += "NEC-2 (nec2c) at " + std::to_string(s.rows.size()) + " frequencies from " +
            formatted("%.3f", s.rows.front().mhz) + " to " + formatted("%.3f", s.rows.back().mhz) +
            " MHz; below at " + formatted("%.3f", f.mhz) + " MHz";
  text += "\n\n";
  // The name takes 24 columns, two of them indent, and the numbers end at columns 34, 44 and 56.
  // resize also cuts a name that would pass column 24. Spaces at the end are stripped, so a line
  // without a claim ends at its NEC-2 figure.
  auto line = [&text](std::string_view name, const std::string& nec, const std::string& claimed,
                      const std::string& diff) {
    std::string row = "  " + std::string(name);
    row.resize(24, ' ');
    row += padded(nec, 10) + padded(claimed, 10) + padded(diff, 12);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    text += row + "\n";
  };
  // A missing simulated figure shows as a dash, but a missing claim leaves its column blank. The
  // difference is formatted only when both exist, which is why the calls with no claim can pass an
  // empty diffFormat.
  auto compared = [&line](std::string_view name, std::optional<double> nec,
                          std::optional<double> claimed, const char* format,
                          const char* diffFormat) {
    line(name, cell(nec, format), claimed ? cell(claimed, format) : "",
         nec && claimed ? formatted(diffFormat, *nec - *claimed) : "");
  };
  line("", "NEC-2", "design", "difference");
  compared("Gain, dBd", f.gainDbd, c.gainDbd, "%.2f", "%+.2f");
  compared("Gain, dBi", f.gainDbi, std::nullopt, "%.2f", "");
  compared("Front-to-back, dB", f.frontToBackDb, std::nullopt, "%.2f", "");
  compared("E-plane width, deg", f.eBeamWidth, c.eBeamWidthDeg, "%.1f", "%+.1f");
  compared("H-plane width, deg", f.hBeamWidth, c.hBeamWidthDeg, "%.1f", "%+.1f");
  compared("Feed R, ohm", f.impedance.real(), c.impedanceOhm, "%.2f", "%+.2f");
  compared("Feed X, ohm", f.impedance.imag(), std::nullopt, "%.2f", "");
  // The name is a temporary string seen through a string_view; it lives until the call ends, and
  // line copies it before then.
  compared("SWR (" + formatted("%g", p.z0) + " ohm)", f.swr, c.vswr, "%.2f", "%+.2f");
  text += "  Best gain " + formatted("%.2f", best.gainDbi) + " dBi at " +
          formatted("%.3f", best.mhz) + " MHz\n";
  if (s.rows.size() > 1) {
    // The headings are spaced by hand to the widths padded below: 9, 10, 10, 8, 10, 8, 8 and 8.
    // Changing a width means respacing this text.
    text += "\n      MHz     R ohm     X ohm     SWR  Gain dBi  F/B dB   E deg   H deg\n";
    for (const nec::FrequencyFigures& r : s.rows) {
      text +=
          padded(formatted("%.3f", r.mhz), 9) + padded(formatted("%.2f", r.impedance.real()), 10) +
          padded(formatted("%.2f", r.impedance.imag()), 10) + padded(formatted("%.2f", r.swr), 8) +
          padded(formatted("%.2f", r.gainDbi), 10) + padded(cell(r.frontToBackDb, "%.2f"), 8) +
          padded(cell(r.eBeamWidth, "%.1f"), 8) + padded(cell(r.hBeamWidth, "%.1f"), 8) + "\n";
    }
  }
  return text;
}

// A bar on standard error while the engines run, when it is a terminal; cleared at the end.
class Progress {
 public:
  // One design needs no bar, and a redirected standard error would collect the carriage returns,
  // so either case turns drawing off for the object's life.
  explicit Progress(size_t total) : shown_(total > 1 && ::isatty(STDERR_FILENO)) {}
  void show(size_t done, size_t total) {
    if (!shown_) return;
    constexpr size_t width = 40;
    // Whole cells by integer division: 3 of 8 gives 3 * 40 / 8 = 15. A total of 0 counts as full,
    // which avoids dividing by it. done must not exceed total, or width - filled below would wrap
    // round.
    size_t filled = total ? done * width / total : width;
    // The leading carriage return draws over the previous bar. As done rises the text does not get
    // shorter, so nothing of the old one shows past its end.
    std::string bar = "\rnec2c [" + std::string(filled, '#') + std::string(width - filled, '.') +
                      "] " + std::to_string(done) + " of " + std::to_string(total);
    say(bar);
    drawn_ = bar.size() - 1;  // the columns it took
  }
  // Blanks the columns the last bar took and goes back to the line's start, so the next message
  // begins on a clean line. Nothing is written if no bar was drawn.
  ~Progress() {
    if (drawn_) say("\r" + std::string(drawn_, ' ') + "\r");
  }

 private:
  bool shown_;
  // Width of the last bar without its carriage return; 0 means there is nothing to clear.
  size_t drawn_ = 0;
};

// The longest an engine may run: the runner's own, or what the tests set.
std::chrono::milliseconds engineWait() {
  // atol gives 0 for text that is not a number, so such a value, like 0 or a negative one, falls
  // through to the runner's own timeout. "1500" gives 1.5 seconds.
  if (const char* set = std::getenv("SUITE_NEC_WAIT_MS"))
    if (long ms = std::atol(set); ms > 0) return std::chrono::milliseconds(ms);
  return nec::RunOptions{}.timeout;
}

// The E- and H-plane cuts through the maximum, as the beam widths are measured on them, the
// E-plane's first; each angle from the forward direction in [0, 360) and ascending.
std::vector<drawing::PatternCut> cutsOf(const nec::Deck& deck, const nec::FrequencyOutput& f,
                                        const nec::FrequencyFigures& row) {
  // The cuts pass through the direction of maximum gain held in row, so row and f must belong to
  // the same frequency.
  std::vector<nec::Cut> measured = nec::cutsOf(deck, f, row.thetaMax, row.phiMax);
  // The stable form keeps the cuts of each plane in the order they were measured.
  std::stable_partition(measured.begin(), measured.end(),
                        [](const nec::Cut& cut) { return cut.plane == nec::PatternRole::EPlane; });
  std::vector<drawing::PatternCut> cuts;
  for (const nec::Cut& cut : measured) {
    std::vector<std::pair<double, double>> points;
    bool numbers = true;
    for (size_t i = 0; i < cut.angleDeg.size(); ++i) {
      // fmod keeps the sign of its first argument, so one call is not enough: -30 stays -30,
      // becomes 330 with 360 added, and the second fmod leaves it. 725 goes to 5, then 365, then
      // 5. The angles of a cut that is not closed pass unchanged.
      double angle =
          cut.closed ? std::fmod(std::fmod(cut.angleDeg[i], 360) + 360, 360) : cut.angleDeg[i];
      // A NaN compares false with everything, which breaks the ordering std::sort relies on. One
      // value that is not finite therefore leaves the whole cut unsorted.
      numbers = numbers && std::isfinite(angle) && std::isfinite(cut.gainDb[i]);
      // The angle comes first in the pair because pairs sort by their first member; equal angles
      // then go by gain.
      points.emplace_back(angle, cut.gainDb[i]);
    }
    // What is not a number is left in place for the plot to refuse.
    if (numbers) std::sort(points.begin(), points.end());
    drawing::PatternCut drawn{
        cut.plane == nec::PatternRole::EPlane ? "E-plane" : "H-plane", {}, {}};
    for (auto [angle, gain] : points) {
      drawn.angleDeg.push_back(angle);
      drawn.gainDbi.push_back(gain);
    }
    cuts.push_back(std::move(drawn));
  }
  return cuts;
}

// An empty string means the value is accepted, any other is the reason for refusal. NaN fails the
// comparison and is refused. The reason is held as a view, so it must outlive the option; the
// callers pass literals.
auto above0(std::string_view reason) {
  return [reason](double value) { return value > 0 ? std::string() : std::string(reason); };
}

// Both ends are accepted: with 0 and 50, 50 passes and 50.1 is refused. NaN is refused, and the
// reason must outlive the option as in above0.
auto within(double low, double high, std::string_view reason) {
  return [low, high, reason](double value) {
    return value >= low && value <= high ? std::string() : std::string(reason);
  };
}

}  // namespace

// The onlyWith texts do more than inform: addModelling compares them with its constants to decide
// whether an option applies to the run, so a new option should use one of those constants.
std::vector<cli::Option> runOptions(bool spans) {
  std::vector<cli::Option> options = {
      {.name = "simulate",
       .value = "",
       .help = "run nec2c on the design's deck and write what it gives beside the design's own "
               "figures",
       .kind = cli::OptionKind::Flag,
       .required = false},
  };
  // No default is set on the option because it depends on the run: addModelling's bandOf takes 3
  // when simulating and 0 when only the deck is written.
  if (spans)
    options.push_back({.name = "span",
                       .value = "PERCENT",
                       .help = "the band of the deck, plus and minus this much of the design "
                               "frequency, 0 to 50 %; 3 with --simulate, else 0 (the design "
                               "frequency alone)",
                       .required = false,
                       .refuses = within(0, 50, "is not from 0 to 50 %"),
                       .onlyWith = onlyModelling});
  options.insert(
      options.end(),
      {
          {.name = "steps",
           .value = "N",
           .help = spans ? "the frequencies each side of the design frequency in the band, 1 to "
                           "50; 3 by default"
                         : "the frequencies above the lowest in the band, 2 x N in all, 1 to 50; "
                           "3 by default",
           .kind = cli::OptionKind::Whole,
           .required = false,
           .refuses = within(1, 50, "is not from 1 to 50"),
           .onlyWith = onlyModelling},
          {.name = "z0",
           .value = "OHM",
           .help = "the impedance the SWR is worked out against, above 0; by default the feed "
                   "the design is made for",
           .required = false,
           .refuses = above0("is not above 0 ohm"),
           .onlyWith = onlySimulating},
          {.name = "jobs",
           .value = "N",
           .help = "the engines run at once, 1 or more; by default the number of cores",
           .kind = cli::OptionKind::Whole,
           .required = false,
           .refuses = within(1, 4096, "is not from 1 to 4096"),
           .onlyWith = onlySimulating},
          {.name = "nec-engine",
           .value = "PATH",
           .help = "the NEC-2 engine to run; by default nec2c on PATH",
           .kind = cli::OptionKind::Text,
           .required = false,
           .onlyWith = onlySimulating},
          {.name = "per-frequency",
           .value = "",
           .help = "with --simulate --format csv: a row for each frequency of each design, after "
                   "the design's inputs, in place of a row a design",
           .kind = cli::OptionKind::Flag,
           .required = false,
           .onlyWith = onlySimulatingCsv},
      });
  return options;
}

// The names must be ones nec::groundNamed knows, since groundOf passes the chosen name to it. The
// default is not declared here, so --ground average given outright is still repeated in the
// command line.
cli::Option groundOption() {
  return {.name = "ground",
          .value = "GROUND",
          .help = "the ground under the model; average by default",
          .kind = cli::OptionKind::Choice,
          .required = false,
          .choices = {
              {"free", "free space, no ground", ""},
              {"perfect", "a perfectly conducting ground", ""},
              {"average", "relative permittivity 13, 0.005 S/m: pastoral land, heavy clay", ""},
              {"poor", "relative permittivity 5, 0.001 S/m: dry, sandy or rocky soil", ""},
              {"good", "relative permittivity 20, 0.0303 S/m: rich, moist pastoral soil", ""},
          }};
}

// Average results both when the option is absent and when the name is not known to
// nec::groundNamed, so a choice added to groundOption alone would be modelled as average ground
// without a message.
nec::Ground groundOf(const cli::Given& given) {
  if (!given.has("ground")) return nec::Ground::Average;
  return nec::groundNamed(given.choiceName("ground")).value_or(nec::Ground::Average);
}

// The returned text is the reason for refusal. The limits themselves are allowed: 2,000 segments
// can be simulated, while 2,001 are refused with --simulate but can still be written as a deck.
std::optional<std::string> tooManySegments(const nec::Deck& deck, bool simulating) {
  long long count = nec::segmentCount(deck);
  if (count > mostDeckSegments)
    return "the model would have " + std::to_string(count) + " segments, more than the " +
           std::to_string(mostDeckSegments) + " a NEC-2 engine can solve in a desktop's memory";
  // Tested after the larger limit because its message recommends --format nec, which would be no
  // help to a deck beyond that limit too.
  if (simulating && count > mostSimulatedSegments)
    return "the model has " + std::to_string(count) + " segments, more than the " +
           std::to_string(mostSimulatedSegments) +
           " --simulate runs (NEC-2's time grows as the cube of them): --format nec writes its "
           "deck";
  return std::nullopt;
}

bool hasOption(const std::vector<cli::Option>& options, std::string_view name) {
  for (const cli::Option& o : options)
    if (o.name == name) return true;
  return false;
}

// Carries no onlyWith: addModelling checks itself that --simulate and a picture format go with it,
// and gives a different message for each case.
cli::Option plotOption() {
  return {.name = "plot",
          .value = "",
          .help =
              "with --simulate and --format svg, png or pdf: one design's E- and H-plane cuts "
              "as polar plots and its SWR and gain against frequency over the band, in place "
              "of its figures",
          .kind = cli::OptionKind::Flag,
          .required = false};
}

namespace {

// An option taken by default is left out: the line gives the same design without it.
void appendOption(std::string& line, const cli::Option& o, const cli::Given& given) {
  if (!given.has(o.name)) return;
  // A choice is compared by its name and other kinds by their text, the same forms in which the
  // value is written below.
  if (!o.byDefault.empty() &&
      (o.kind == cli::OptionKind::Choice ? given.choiceName(o.name) : given.text(o.name)) ==
          o.byDefault)
    return;
  // Each option brings its own leading space, so the parts can be joined without knowing what came
  // before; sweptOf takes the first one off.
  line += " --" + std::string(o.name);
  if (o.kind == cli::OptionKind::Flag) return;
  std::string value = o.kind == cli::OptionKind::Choice ? std::string(given.choiceName(o.name))
                                                        : given.text(o.name);
  line += " " + value;
}

}  // namespace

// Options follow the order of the list, not the order typed. Those left out say how to run or show
// the simulation and do not change the design; addModelling puts --simulate or --format nec back
// through extra, as in "quendral yagi --frequency 146 --simulate".
std::string commandLineOf(std::string_view program, const std::vector<cli::Option>& options,
                          const cli::Given& given, std::string_view extra) {
  std::string line(program);
  for (const cli::Option& o : options)
    if (o.name != "simulate" && o.name != "jobs" && o.name != "nec-engine" &&
        o.name != "per-frequency" && o.name != "plot")
      appendOption(line, o, given);
  if (!extra.empty()) line += " " + std::string(extra);
  return line;
}

std::string sweptOf(const std::vector<cli::Option>& options, const cli::Given& given) {
  std::string line;
  for (const cli::Option& o : options)
    if (o.sweeps) appendOption(line, o, given);
  // Drops the space appendOption puts first. The empty case is kept apart because substr(1) on an
  // empty string throws.
  return line.empty() ? line : line.substr(1);
}

std::string_view withModellingHelp(std::string_view about) {
  // The returned view must stay valid after later calls. A deque does not move its elements when
  // one is added at the end, whereas a growing vector would move the strings and leave earlier
  // views dangling.
  static std::deque<std::string> kept;
  return kept.emplace_back(std::string(about) + R"(
With --format nec the design's NEC-2 card deck is written; its CM lines say
what was designed, by which command line and with which modelling choices.
With --simulate nec2c (the Debian package nec2c) runs on the deck of every
design of the run, as many at once as --jobs, and its figures are written
beside the design's own claims, with a row for each frequency of the band
(json: frequency_table; csv: --per-frequency). The status is 3 when the engine
failed on a design (one line on standard error names the design and the
fault, and its figures are left out) and 69 when there is no engine; Ctrl-C
or SIGTERM ends every engine and removes its files, and the program then ends
by that signal. With --simulate --plot and --format svg, png or pdf one
design's simulation is drawn instead: its E- and H-plane cuts as polar plots
with their -3 dB points, then its SWR and gain against frequency over the
band with the design frequency marked.
)");
}

// Also used by addModelling for warnings: it then ignores the status and the run goes on.
int refuse(std::string_view program, const cli::Given& given, const cli::Refusal& refusal) {
  say(cli::refusalLine(program, given, refusal));
  return refusal.status;
}

// The order is that of the values in figureRow. The list is static, so the reference stays valid
// for the program's run, and simulationSchema publishes the same keys that are written.
const std::vector<cli::Field>& figureFields() {
  static const std::vector<cli::Field> fields = {
      {"span_percent", "the band simulated, plus and minus this much of the design frequency"},
      {"frequency_count", "the number of frequencies simulated"},
      {"z0_ohm", "the impedance the SWR is against: --z0, or the feed the design is made for"},
      {"simulated_mhz",
       "the frequency of the figures that follow: the design frequency (the log-periodic: the "
       "middle of its band)"},
      {"feed_resistance_ohm", "the feed impedance's resistance, from NEC-2"},
      {"feed_reactance_ohm", "the feed impedance's reactance, from NEC-2"},
      {"swr", "the SWR of the feed impedance against z0_ohm"},
      {"gain_dbi", "the maximum gain, over an isotropic radiator"},
      {"gain_dbd", "the maximum gain, over a half-wave dipole (2.15 dBi)"},
      {"front_to_back_db",
       "the maximum gain over the gain in the opposite direction; null when it was not sampled"},
      {"e_plane_beam_width_deg",
       "the E-plane width between the -3 dB points; null when it never falls 3 dB"},
      {"h_plane_beam_width_deg",
       "the H-plane width between the -3 dB points; null when it never falls 3 dB"},
      {"best_gain_mhz", "the frequency of the highest gain in the band"},
      {"best_gain_dbi", "the highest gain in the band, over an isotropic radiator"},
      {"best_gain_dbd", "the highest gain in the band, over a half-wave dipole"},
      {"claimed_gain_dbd", "the gain the design claims; null when it claims none"},
      {"gain_difference_db", "gain_dbd less the claim; null without a claim"},
      {"claimed_e_plane_beam_width_deg",
       "the E-plane beam width the design claims; null when it claims none"},
      {"e_plane_beam_width_difference_deg", "the E-plane width less the claim; null without one"},
      {"claimed_h_plane_beam_width_deg",
       "the H-plane beam width the design claims; null when it claims none"},
      {"h_plane_beam_width_difference_deg", "the H-plane width less the claim; null without one"},
      {"claimed_impedance_ohm", "the feed impedance the design claims; null when it claims none"},
      {"impedance_difference_ohm", "the feed resistance less the claim; null without one"},
      {"claimed_vswr", "the VSWR the design claims; null when it claims none"},
      {"vswr_difference", "the SWR less the claim; null without one"},
  };
  return fields;
}

// The order is that of frequencyRow. It has to be static: simulate stores the address of this list
// in its nested json tables.
const std::vector<cli::Field>& frequencyFields() {
  static const std::vector<cli::Field> fields = {
      {"simulated_mhz", "the frequency"},
      {"feed_resistance_ohm", "the feed impedance's resistance"},
      {"feed_reactance_ohm", "the feed impedance's reactance"},
      {"swr", "the SWR against z0_ohm"},
      {"gain_dbi", "the maximum gain, over an isotropic radiator"},
      {"gain_dbd", "the maximum gain, over a half-wave dipole"},
      {"front_to_back_db", "the front-to-back ratio; null when it was not sampled"},
      {"e_plane_beam_width_deg", "the E-plane -3 dB width; null when it never falls 3 dB"},
      {"h_plane_beam_width_deg", "the H-plane -3 dB width; null when it never falls 3 dB"},
  };
  return fields;
}

// Works in three stages: find the engine, run all decks under the signal handlers, then write. No
// figures are written until the last engine is done. designs must hold at least one entry when a
// plot is asked for, as the first is taken unchecked.
int simulate(std::span<const Prepared> designs, const RunSettings& settings,
             const console::Emit& emit) {
  std::string program(settings.program);
  std::optional<std::filesystem::path> given;
  if (settings.engine) given = *settings.engine;
  auto found = nec::findEngine(given);
  if (const nec::Fault* fault = std::get_if<nec::Fault>(&found)) {
    say(program + ": " + nec::describe(*fault) + "\n");
    return noEngine;
  }
  const nec::Engine& engine = std::get<nec::Engine>(found);

  // The runner takes the decks in one vector, so they are copied out of the designs in order. From
  // here on results[i] is read as the outcome of designs[i].
  std::vector<nec::Deck> decks;
  decks.reserve(designs.size());
  for (const Prepared& p : designs) decks.push_back(p.deck);
  std::vector<nec::RunResult> results;
  // Reads the action for SIGPIPE before the handlers are installed, so that the same one can be
  // put back after the run.
  struct sigaction brokenPipe {};
  ::sigaction(SIGPIPE, nullptr, &brokenPipe);
  {
    signals::install(false);
    // Lives in this inner block so that its destructor clears the bar before any fault line is
    // written.
    Progress progress(designs.size());
    nec::RunOptions options;
    options.jobs = settings.jobs;
    options.timeout = engineWait();
    options.progress = [&progress](size_t done, size_t total) { progress.show(done, total); };
    // The same signal state is read again after the run: here it asks the runner to stop, there it
    // decides whether the program ends by that signal.
    options.stopRequested = [] { return signals::terminating() != 0; };
    options.wakeFd = signals::wakeFd();
    results = nec::runDecks(engine, decks, options);
  }
  signals::uninstall();
  // The figures then end the program at a pipe closed before them, as every command's
  // output does.
  ::sigaction(SIGPIPE, &brokenPipe, nullptr);
  // Every engine has ended and its folder is gone: the program ends by the signal.
  if (int signal = signals::terminating()) signals::endBy(signal);

  // Draws the first design alone and returns before any rows are made; addModelling refuses a
  // sweep with --plot, so there is no second design to lose.
  if (settings.plot) {
    const Prepared& p = designs.front();
    if (const nec::Fault* fault = std::get_if<nec::Fault>(&results.front())) {
      say(program + ": " + p.label + ": " + nec::describe(*fault) + "\n");
      return engineFailed;
    }
    const nec::EngineOutput& output = std::get<nec::EngineOutput>(results.front());
    nec::Simulation s = nec::figuresOf(p.deck, output, p.z0);
    // Uses the same middle index as the figures' row below, so the cuts and the direction of the
    // maximum come from one frequency.
    const nec::FrequencyOutput& middle = output.frequencies[output.frequencies.size() / 2];
    std::vector<drawing::PatternCut> cuts = cutsOf(p.deck, middle, s.rows[s.rows.size() / 2]);
    std::vector<drawing::FrequencyPoint> points;
    for (const nec::FrequencyFigures& f : s.rows) points.push_back({f.mhz, f.swr, f.gainDbi});
    std::string title = "NEC-2: " + p.label;
    // Checked before drawing because cutsOf lets values that are not finite through. Without cuts
    // there is no plot, so the run fails with nothing emitted; a fault in the band below costs
    // just its page and the status stays 0.
    if (std::optional<std::string> fault = drawing::patternFault(cuts)) {
      say(program + ": " + p.label + ": the cuts cannot be drawn: " + *fault + "\n");
      return engineFailed;
    }
    drawing::Document document = drawing::patternPlot(title, cuts);
    // A band of one frequency has no page of its own; one whose SWR is infinite (the feed
    // reflecting all, against an absurd --z0) is said to be left out.
    if (points.size() > 1) {
      if (std::optional<std::string> fault = drawing::frequencyFault(points)) {
        say(program + ": " + p.label + ": the band is not drawn: " + *fault + "\n");
      } else {
        drawing::Document band = drawing::frequencyPlot(title, points, middle.mhz);
        // The band's pages join the cuts' document so that one emit writes them all, the cuts
        // first.
        document.pages.insert(document.pages.end(), band.pages.begin(), band.pages.end());
      }
    }
    drawing::emitDocument(document, *settings.plot, emit);
    return 0;
  }

  // One failed design sets this to 3 for the whole run, but the loop goes on and the other designs
  // are still written.
  int status = 0;
  std::vector<cli::Field> fields = settings.inputs;
  // Must be chosen by the same setting that picks frequencyRow or figureRow below, as keys and
  // values meet by position after the inputs.
  const std::vector<cli::Field>& own = settings.perFrequency ? frequencyFields() : figureFields();
  fields.insert(fields.end(), own.begin(), own.end());
  // Even a single design gives several rows with --per-frequency, so a sweep is not the only
  // reason for an array.
  bool array = settings.sweep || settings.perFrequency;
  // Made at the first design that has figures: when the engine failed on all, nothing is
  // written.
  std::optional<cli::RowWriter> writer;
  // Tells whether a report has been written, not which design this is: if the first design fails,
  // the next report still starts without a blank line.
  bool firstReport = true;
  for (size_t i = 0; i < designs.size(); ++i) {
    const Prepared& p = designs[i];
    if (const nec::Fault* fault = std::get_if<nec::Fault>(&results[i])) {
      say(program + ": " + p.label + ": " + nec::describe(*fault) + "\n");
      status = engineFailed;
      continue;
    }
    nec::Simulation s = nec::figuresOf(p.deck, std::get<nec::EngineOutput>(results[i]), p.z0);
    // Half the band's width over its middle frequency, taken from the frequencies simulated, so it
    // also holds for a design with a band of its own. From 141.62 to 150.38 MHz about 146 MHz:
    // 8.76 / 2 / 146 * 100 = 3. One frequency alone leaves 0.
    double span = 0;
    if (s.rows.size() > 1)
      span = (s.rows.back().mhz - s.rows.front().mhz) / 2 / s.rows[s.rows.size() / 2].mhz * 100;
    if (settings.format == cli::Format::Report) {
      emit((firstReport ? "" : "\n") + reportOf(p, s));
      firstReport = false;
      continue;
    }
    if (!writer) writer.emplace(settings.format, fields, array, emit);
    if (settings.perFrequency) {
      for (const nec::FrequencyFigures& f : s.rows) {
        // The design's inputs are repeated on each of its rows, so a row can be read without the
        // others.
        cli::Row row = p.inputs;
        cli::Row figures = frequencyRow(f);
        row.insert(row.end(), figures.begin(), figures.end());
        writer->write(row);
      }
      continue;
    }
    cli::Row row = p.inputs;
    cli::Row figures = figureRow(p, s, span);
    row.insert(row.end(), figures.begin(), figures.end());
    std::vector<cli::NestedRows> nested;
    // The frequency table is nested in json only; a csv row leaves it out, and --per-frequency
    // gives those figures as rows of their own.
    if (settings.format == cli::Format::Json) {
      nested.push_back({"frequency_table", &frequencyFields(), {}});
      for (const nec::FrequencyFigures& f : s.rows) nested.back().rows.push_back(frequencyRow(f));
    }
    writer->write(row, nested);
  }
  // With reports, or when the engine failed on all designs, no writer was made and there is
  // nothing to close.
  if (writer) writer->finish();
  return status;
}

}  // namespace nec_cli
