/*
 * Turns the calculators into command-line commands on top of the design functions their screens
 * use. A builder fills a cli::Command with options, a design function, a report and columns, then
 * passes it through entry(). An option's refuses check judges one value by itself; the design
 * function puts the values together, calls the calculator and names the option at fault when that
 * refuses. The report draws the screen's page on a screen of its own, and the columns read single
 * figures from the design. Names and prompts are often held as views, so the text behind them must
 * outlive the commands.
 */
#include "tavik/commands/calculator_commands.hpp"

#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "console/cli/drawn_page.hpp"
#include "console/dialects/write_console.hpp"
#include "console/input/host.hpp"
#include "console/screen/screen.hpp"
#include "tavik/calculators/lcf.hpp"
#include "tavik/calculators/lcf_page.hpp"
#include "tavik/calculators/quarter_wave_match.hpp"
#include "tavik/calculators/quarter_wave_match_page.hpp"
#include "tavik/calculators/solar_flux.hpp"
#include "tavik/calculators/solar_flux_page.hpp"
#include "tavik/calculators/sunrise_sunset.hpp"
#include "tavik/calculators/sunrise_sunset_page.hpp"
#include "tavik/calculators/transmission_lines.hpp"
#include "tavik/calculators/transmission_lines_page.hpp"
#include "tavik/commands/calendar_date.hpp"
#include "tavik/commands/typed_number.hpp"
#include "tavik/page_frame.hpp"
#include "tavik/refusal_words.hpp"

namespace tavik {

namespace cli = console::cli;
using cli::Given;
using console::WriteConsole;

namespace {

constexpr std::string_view program = "tavik";

// The command of a calculator, its numbers read as its questions read them.
template <class D>
cli::CommandEntry entry(cli::Command<D> c) {
  // Taken by reference, since the reader has to be set on the command's own options, and before
  // the command is moved away below. An option of kind Text, such as date, is passed over.
  for (cli::Option& o : c.options)
    if (o.kind == cli::OptionKind::Number) o.reads = readTypedNumber;
  return cli::entry(program, std::move(c));
}

// A refused answer on the command line: the option that gave it, and the reason that goes
// with the screen's message.
cli::Refusal refusalFor(std::string_view option, const Refusal& refusal) {
  // Both parts are copied into strings, so the result does not depend on how long the option's
  // name or the reason's text lives.
  return {std::string(option), std::string(refusalReason(refusal))};
}

// What an option's question refuses of a value on its own, as `check` finds it.
std::function<std::string(double)> refuses(std::function<std::optional<Refusal>(double)> check) {
  // The check is moved into the closure and so lives as long as the function returned. An empty
  // string means the value is accepted; a reason means it is refused.
  return [check = std::move(check)](double value) {
    std::optional<Refusal> refusal = check(value);
    return refusal ? std::string(refusalReason(*refusal)) : std::string();
  };
}

// The design of a Designed<D>, or the refusal of the option that gave the refused answer.
template <class D>
std::variant<D, cli::Refusal> designedOr(const Designed<D>& designed,
                                         const std::function<std::string_view(Answer)>& optionOf) {
  // optionOf is asked only when there is a refusal. The calculators speak of an Answer, the
  // command line of an option name, and this is where one becomes the other.
  if (const Refusal* refusal = std::get_if<Refusal>(&designed))
    return refusalFor(optionOf(refusal->answer), *refusal);
  return std::get<D>(designed);
}

// The page as plain mode shows it where its screen asks its closing question: the rows above
// the cursor, without the blank rows around them.
std::string pageText(const std::function<void(WriteConsole&)>& draw) {
  // Each call gets a new screen and host, so no page leaves anything behind for the next. The rows
  // are read only after draw has returned, because the cursor's final place decides which of them
  // count; a page should therefore end its last line.
  console::Screen screen;
  console::cli::PageHost host;
  WriteConsole con(screen, host);
  draw(con);
  return console::cli::rowsAbove(screen);
}

// A calculator's page from its top: the program's title, the calculator's, and its formula
// where it shows one.
void StartPage(WriteConsole& con, std::string_view title, std::string_view formula = {}) {
  // These are the same opening steps, in the same order, as in the calculators' screens, so that a
  // report begins like the page a user sees.
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  // Without a formula the page stops at the one blank row below the title; going on would add two
  // more empty rows.
  if (formula.empty()) return;
  con.writeLine(formula);
  con.writeLine();
}

// A question as the page shows it answered: the prompt and the answer echoed as typed, at
// most the characters a typed line takes.
void Answered(WriteConsole& con, std::string_view prompt, std::string_view typed) {
  con.write(prompt);
  // substr shortens its count to what is there, so a text under the limit passes whole and an
  // empty one is written as an empty answer.
  con.writeLine(typed.substr(0, WriteConsole::lineLimit));
}

// An option echoed: the number read once from its text.
template <class D>
cli::Column<D> input(std::string_view key, std::string_view meaning, std::string_view option) {
  // The closure keeps only a view of the option's name, so callers pass literals or names from a
  // static table. The closing true is set on the columns that hand back what was given; figure
  // leaves it out.
  return {key, meaning, [option](const Given& g, const D&) { return cli::Value(g.number(option)); },
          true};
}

// A figure as computed: Tavik works in double precision.
template <class D>
cli::Column<D> figure(std::string_view key, std::string_view meaning,
                      std::function<double(const D&)> of) {
  // The getter is moved into the closure and sees the design alone, never the options, so a
  // computed column cannot depend on how a number was typed.
  return {key, meaning,
          [of = std::move(of)](const Given&, const D& d) { return cli::Value(of(d)); }};
}

// Sunrise and sunset --------------------------------------------------------------------

struct SunDay {
  // Kept beside the design because SunriseSunsetDesign holds only the times, while the report and
  // the day column need the day as well, above all when it came from a date.
  double day;  // of the year, as given or of the date
  SunriseSunsetDesign sun;
};

// The division has to come first, as it drops the minutes: 931 / 100 is 9, times 60 is 540, and
// 931 % 100 adds 31, which makes 571. For 32 the hours are 0 and the result is 32.
long long minutesOfDay(int hoursAndMinutes) {
  return hoursAndMinutes / 100 * 60 + hoursAndMinutes % 100;
}

// The member pointer chooses sunrise or sunset, so both columns share the test for a day without
// times. Such a day yields an empty value, not 0, which would read as midnight.
cli::Value sunMinutes(const SunDay& d, int SunTimes::*time) {
  if (!d.sun.times) return {};
  return cli::Value(minutesOfDay((*d.sun.times).*time));
}

// The default stands for the day, the last of the three answers. A day that came from a date is
// checked before the design is made, so its refusal names date and does not pass through here.
std::string_view sunriseOption(Answer answer) {
  switch (answer) {
    case Answer::Latitude: return "latitude";
    case Answer::Longitude: return "longitude";
    default: return "day";
  }
}

// Called once for sunrise and once for sunset: the two commands differ only in name and summary,
// and a change made here reaches both.
cli::CommandEntry sunCommand(std::string_view name, std::string_view summary) {
  cli::Command<SunDay> c;
  c.name = name;
  c.summary = summary;
  c.about = R"(The times of sunrise and sunset in UTC from a latitude, a west longitude and a
day of the year, or that the sun neither rises nor sets that day: the page of
results (report), or every figure (csv, json), the times as whole minutes after
midnight UTC. The longitude is west positive, as the screen reads it: Berlin,
13.4 degrees east, is --longitude -13.4. Give the day of the year with --day,
or a date with --date (its day of the year); one of the two.
)";
  // Makes the check of one option from its Answer. The inner lambda copies the answer, because the
  // check goes on living in the option after limits itself is gone.
  auto limits = [](Answer answer) {
    return refuses([answer](double v) { return sunriseEntryRefusal(answer, v); });
  };
  // Neither day nor date is marked as required, since either will do; the design function below
  // sees to it that exactly one of them is given.
  c.options = {
      {.name = "latitude",
       .value = "DEG",
       .help = "the latitude in decimal degrees, north positive (south negative), -90 to 90",
       .sweeps = true,
       .refuses = limits(Answer::Latitude)},
      {.name = "longitude",
       .value = "DEG",
       .help = "the longitude in decimal degrees, WEST positive (east negative), -180 to 180",
       .sweeps = true,
       .refuses = limits(Answer::Longitude)},
      {.name = "day",
       .value = "N",
       .help = "the day of the year, 1 (1 January) to 365, fractions taken (0.5 too)",
       .required = false,
       .sweeps = true,
       .refuses = limits(Answer::DayNumber)},
      {.name = "date",
       .value = "YYYY-MM-DD",
       .help = "a date of the Gregorian calendar, for its day of the year in place of --day "
               "(31 December of a leap year is day 366, which is refused)",
       .kind = cli::OptionKind::Text,
       .required = false},
  };
  c.design = [](const Given& g) -> std::variant<SunDay, cli::Refusal> {
    // Read before it is known whether --day was given. The number is used only if it was: with a
    // date it is overwritten, and with neither option the function returns a refusal.
    double day = g.number("day");
    if (g.has("date")) {
      if (g.has("day")) return cli::Refusal{"date", "is given with --day: give one of the two"};
      // An empty result means the text is no date; it has to be tested before the number is taken
      // out of it.
      std::optional<int> ofYear = dayOfYear(g.text("date"));
      if (!ofYear) return cli::Refusal{"date", "is not a date of the calendar as YYYY-MM-DD"};
      // Checked here and not left to the design, so that the refusal names date, the option the
      // user typed, and tells which day it came to. The last day of a leap year, 366, ends here
      // because the limit is 365.
      if (std::optional<Refusal> refusal = sunriseEntryRefusal(Answer::DayNumber, *ofYear))
        return cli::Refusal{"date", "is day " + std::to_string(*ofYear) +
                                        " of its year, and the day " +
                                        std::string(refusalReason(*refusal))};
      day = *ofYear;
    } else if (!g.has("day")) {
      // With neither option there is no day to work with, and going on would use a number nobody
      // gave.
      return cli::Refusal{"day", "is required (or --date)"};
    }
    // The braces fill SunriseSunsetAnswers by position: latitude, longitude, day. All three are
    // doubles, so swapping two would still compile and give wrong times.
    auto designed = designedOr(
        designSunriseSunset({g.number("latitude"), g.number("longitude"), day}), sunriseOption);
    // The refusal is taken out and returned anew because the two variants differ: designedOr gives
    // a bare SunriseSunsetDesign, while this function answers with a SunDay that also carries the
    // day.
    if (const cli::Refusal* refusal = std::get_if<cli::Refusal>(&designed)) return *refusal;
    return SunDay{day, std::get<SunriseSunsetDesign>(designed)};
  };
  c.report = [](const Given& g, const SunDay& d, const console::Emit& emit) {
    // Capturing by reference is fine here, since pageText calls the lambda before it returns and
    // does not keep it.
    emit(pageText([&](WriteConsole& con) {
      StartPage(con, " QF8LS Sunrise / Sunset Calculations");
      Answered(con, " Enter north latitude in decimal degrees: ", g.text("latitude"));
      Answered(con, " Enter west longitude in decimal degrees: ", g.text("longitude"));
      // A day given with --day is echoed as typed. One taken from a date started as an int, so the
      // cast loses nothing, and without it to_string would print 172 as 172.000000.
      Answered(con, " Enter day number <1 to 365>            : ",
               g.has("day") ? g.text("day") : std::to_string(static_cast<int>(d.day)));
      SunTimesLines(con, d.sun);
    }));
  };
  using Column = cli::Column<SunDay>;
  // The order of this list is the order of the columns. The day is read from the design and not
  // from the option, so that it is filled in for a date too.
  c.rows = cli::designRow<SunDay>({
      input<SunDay>("latitude_deg", "the latitude, north positive, as given", "latitude"),
      input<SunDay>("west_longitude_deg", "the longitude, WEST positive (east negative), as given",
                    "longitude"),
      Column{"date", "the date given (YYYY-MM-DD), or null with --day",
             [](const Given& g, const SunDay&) {
               // The date stays text as it was given; with --day there is none, and the value is
               // left empty.
               return g.has("date") ? cli::Value(g.text("date")) : cli::Value();
             },
             true},
      Column{"day", "the day of the year, as given or of the date",
             [](const Given&, const SunDay& d) { return cli::Value(d.day); }, true},
      Column{"sun", "rises-and-sets, or none when the sun neither rises nor sets that day",
             [](const Given&, const SunDay& d) {
               // Tells a day without sunrise and sunset apart in words, so a reader of the row
               // need not infer it from two empty times.
               return cli::Value(std::string(d.sun.times ? "rises-and-sets" : "none"));
             }},
      Column{"sunrise_utc_min", "sunrise in whole minutes after midnight UTC, 0 to 1439",
             [](const Given&, const SunDay& d) { return sunMinutes(d, &SunTimes::sunrise); }},
      Column{"sunset_utc_min", "sunset in whole minutes after midnight UTC, 0 to 1439",
             [](const Given&, const SunDay& d) { return sunMinutes(d, &SunTimes::sunset); }},
  });
  c.examples = {
      "--latitude 52.5 --longitude -13.4 --date 2026-12-21",
      "--latitude 40 --longitude 75 --day 172",
      "--latitude 70 --longitude 0 --day 172",
      "--latitude 52.5 --longitude -13.4 --day 1:365:7",
  };
  return entry(std::move(c));
}

// The quarter-wave matching section -----------------------------------------------------

cli::CommandEntry matchingSectionCommand() {
  cli::Command<MatchingDesign> c;
  c.name = "matching-section";
  c.summary = "a quarter-wave section matching a load to a source";
  c.about = R"(The impedance of a quarter-wave section of line that matches a load to a
source, Zt = sqrt(Zo * Zl): the page of results (report), or every figure (csv,
json), in ohms.
)";
  c.options = {
      {.name = "load",
       .value = "OHM",
       .help = "the load impedance Zl in ohms, above 0",
       .sweeps = true,
       .refuses = refuses(loadRefusal)},
      {.name = "source",
       .value = "OHM",
       .help = "the source impedance Zo in ohms, above 0",
       .sweeps = true,
       // On its own: with a load of 1 ohm no source is too large.
       .refuses = refuses([](double ohms) {
         // The braces are load, then source, so the value tested takes the second place.
         return refusalIn(designMatchingSection({1, ohms}));
       })},
  };
  c.design = [](const Given& g) {
    // Here the pair is judged together: a source that passed beside a load of 1 ohm can still be
    // refused beside the real one. By the page's formula a load of 50 and a source of 75 give
    // sqrt(3750), about 61.24 ohms.
    return designedOr(designMatchingSection({g.number("load"), g.number("source")}),
                      [](Answer answer) -> std::string_view {
                        // Any answer other than the load is put down to the source, the only other
                        // option there is.
                        return answer == Answer::LoadImpedance ? "load" : "source";
                      });
  };
  c.report = [](const Given& g, const MatchingDesign& d, const console::Emit& emit) {
    emit(pageText([&](WriteConsole& con) {
      StartPage(con, " Quarter Wave Matching Section", " Formula used: Zt = sqrt(Zo * Zl)");
      Answered(con, " Enter load impedance <Ω> [0 to quit]: ", g.text("load"));
      Answered(con, " Enter source impedance <Ω>: ", g.text("source"));
      MatchingLines(con, d);
    }));
  };
  using D = MatchingDesign;
  // Source comes before load here, although the page asks for the load first. Nothing is mixed up
  // by that, because input finds its number by the option's name and not by position.
  c.rows = cli::designRow<D>({
      input<D>("source_ohm", "Zo, the source impedance, as given", "source"),
      input<D>("load_ohm", "Zl, the load impedance, as given", "load"),
      figure<D>("section_impedance_ohm", "Zt, the impedance of the quarter-wave section",
                [](const D& d) { return d.transformer; }),
  });
  c.examples = {"--load 50 --source 75", "--load 25:100:25 --source 50"};
  return entry(std::move(c));
}

// Solar flux and sunspot number ---------------------------------------------------------

cli::CommandEntry sunspotNumberCommand() {
  cli::Command<SolarFluxDesign> c;
  c.name = "sunspot-number";
  c.summary = "the sunspot number of a 10.7 cm solar flux";
  c.about = R"(The sunspot number SSN of a 10.7 cm solar flux SF, SSN = 33.52 * sqrt(85.12 +
SF) - 408.99: the page of results (report), or both figures (csv, json).
)";
  c.options = {{.name = "solar-flux",
                .value = "SFU",
                .help = "the 10.7 cm solar flux in solar flux units, 65 or more",
                .sweeps = true,
                .refuses = refuses([](double sf) { return refusalIn(designSunspotNumber(sf)); })}};
  // There is a single option, so a refusal can only be about it and the Answer is ignored. For a
  // flux of 150 the formula gives 33.52 * sqrt(235.12) - 408.99, about 105; at the least flux
  // taken, 65, it gives about 1.7.
  c.design = [](const Given& g) {
    return designedOr(designSunspotNumber(g.number("solar-flux")),
                      [](Answer) -> std::string_view { return "solar-flux"; });
  };
  c.report = [](const Given& g, const SolarFluxDesign& d, const console::Emit& emit) {
    emit(pageText([&](WriteConsole& con) {
      StartPage(con, " Solar Flux => Sunspot Number",
                " Formula used:  SSN = 33.52 * sqrt(85.12 + SF) - 408.99");
      Answered(con, " Enter solar flux value [0 to quit]: ", g.text("solar-flux"));
      FluxToSunspotLines(con, d);
    }));
  };
  using D = SolarFluxDesign;
  c.rows = cli::designRow<D>({
      input<D>("solar_flux_sfu", "the 10.7 cm solar flux, as given", "solar-flux"),
      figure<D>("sunspot_number", "the sunspot number", [](const D& d) { return d.sunspotNumber; }),
  });
  c.examples = {"--solar-flux 150", "--solar-flux 70:250:10"};
  return entry(std::move(c));
}

// The reverse of sunspotNumberCommand. Both fill the same SolarFluxDesign, but the member that is
// the entry in one is the result in the other, so the input and figure columns change places.
cli::CommandEntry solarFluxCommand() {
  cli::Command<SolarFluxDesign> c;
  c.name = "solar-flux";
  c.summary = "the 10.7 cm solar flux of a sunspot number";
  c.about = R"(The 10.7 cm solar flux SF of a sunspot number SSN, SF = 63.75 + (0.728 * SSN) +
(0.00089 * SSN^2): the page of results (report), or both figures (csv, json).
)";
  c.options = {{.name = "sunspot-number",
                .value = "SSN",
                .help = "the sunspot number, 1 or more",
                .sweeps = true,
                .refuses = refuses([](double ssn) { return refusalIn(designSolarFlux(ssn)); })}};
  // For a sunspot number of 100 the formula gives 63.75 + 72.8 + 8.9 = 145.45. Put back into the
  // other command's formula, that flux returns to about 100.
  c.design = [](const Given& g) {
    return designedOr(designSolarFlux(g.number("sunspot-number")),
                      [](Answer) -> std::string_view { return "sunspot-number"; });
  };
  c.report = [](const Given& g, const SolarFluxDesign& d, const console::Emit& emit) {
    emit(pageText([&](WriteConsole& con) {
      StartPage(con, " Sunspot Number => Solar Flux",
                " Formula used:  SF = 63.75 + (0.728 * SSN) + (0.00089 * SSN^2)");
      Answered(con, " Enter sunspot number [0 to quit]: ", g.text("sunspot-number"));
      SunspotToFluxLines(con, d);
    }));
  };
  using D = SolarFluxDesign;
  c.rows = cli::designRow<D>({
      input<D>("sunspot_number", "the sunspot number, as given", "sunspot-number"),
      figure<D>("solar_flux_sfu", "the 10.7 cm solar flux, in solar flux units",
                [](const D& d) { return d.solarFlux; }),
  });
  c.examples = {"--sunspot-number 100", "--sunspot-number 20:200:20"};
  return entry(std::move(c));
}

// L, C and F ----------------------------------------------------------------------------

struct LcfOption {
  // The key of the table below: it links what the calculator calls an answer with the option and
  // the prompt that belong to it.
  Answer answer;
  // Holds no refuses check, because the limits depend on which figure is sought; lcfCommand adds
  // them to its own copy.
  cli::Option option;
  std::string_view prompt;  // as the screen asks it
};

// The table is static, so the reference returned stays valid after the call. lcfCommand relies on
// this: its report and its columns keep references and views into the entries.
const LcfOption& lcfOption(Answer answer) {
  static const LcfOption options[] = {
      {Answer::Inductance,
       {.name = "inductance",
        .value = "UH",
        .help = "the inductance L in microhenries (µH), above 0",
        .sweeps = true},
       " Enter L <µH>: "},
      {Answer::Capacitance,
       {.name = "capacitance",
        .value = "PF",
        .help = "the capacitance C in picofarads, above 0",
        .sweeps = true},
       " Enter C <pF>: "},
      {Answer::ResonantFrequency,
       {.name = "frequency",
        .value = "KHZ",
        .help = "the frequency F in kilohertz, above 0",
        .sweeps = true},
       " Enter F <kHz>: "},
  };
  for (const LcfOption& o : options)
    if (o.answer == answer) return o;
  // Reached only with an answer that is none of the three, which is a mistake in a table of this
  // program and not in what a user typed.
  throw std::logic_error("no L C F answer");
}

struct LcfCalculation {
  // Chooses the formula in designLcf and, by its number, the row of pageOrder that sets the order
  // of the columns.
  LcfSought sought;
  std::string_view name, summary, about, title;
  // The two figures that are given, in the order in which the page asks for them; the remaining
  // one of L, C and F is found.
  Answer first, second;
  std::vector<std::string_view> examples;
};

// One builder serves all three calculations. What differs between them comes from calc, and what
// belongs to L, C or F comes from lcfOption.
cli::CommandEntry lcfCommand(const LcfCalculation& calc) {
  cli::Command<LcfDesign> c;
  c.name = calc.name;
  c.summary = calc.summary;
  c.about = calc.about;
  const LcfOption& first = lcfOption(calc.first);
  const LcfOption& second = lcfOption(calc.second);
  LcfSought sought = calc.sought;
  // The options are copied, so the checks set next belong to this command alone and the shared
  // table stays as it is for the other two.
  c.options = {first.option, second.option};
  // The limits of the first entry depend on what is sought, so that choice is captured with the
  // check.
  c.options[0].refuses =
      refuses([sought](double value) { return lcfFirstEntryRefusal(sought, value); });
  // Whether a second entry is too small or too large depends on the first: the design says.
  c.options[1].refuses = refuses([answer = calc.second](double value) -> std::optional<Refusal> {
    // The negated comparison turns away zero, negative numbers and NaN alike.
    if (!(value > 0)) return Refusal{answer, Fault::BelowLimit};
    return std::nullopt;
  });
  // These views point into the static table, so the closures below may copy them and use them
  // after this function has returned.
  std::string_view firstName = first.option.name, secondName = second.option.name;
  Answer firstAnswer = calc.first;
  // Copies the few values it needs. A capture by reference would leave it with the locals of a
  // call that has ended by the time it runs.
  c.design = [=](const Given& g) {
    // With 10 µH and 100 pF given and the frequency sought, 1 / (2 * pi * sqrt(L * C)) comes to
    // about 5033 kHz. A refusal not about the first answer is put down to the second.
    return designedOr(
        designLcf({sought, g.number(firstName), g.number(secondName)}),
        [=](Answer answer) { return answer == firstAnswer ? firstName : secondName; });
  };
  // first and second are references to entries of the static table, and capturing them by
  // reference binds to those entries and not to this function's locals. If they became local
  // copies, this capture would dangle.
  c.report = [title = calc.title, &first, &second](const Given& g, const LcfDesign& d,
                                                   const console::Emit& emit) {
    emit(pageText([&](WriteConsole& con) {
      StartPage(con, title);
      Answered(con, first.prompt, g.text(first.option.name));
      Answered(con, second.prompt, g.text(second.option.name));
      LcfLines(con, d);
    }));
  };
  // Every figure in the order of the page's lines: the entries shown back, then the one found.
  using D = LcfDesign;
  // Makes the column of one figure: an echo of the option if the figure was given, otherwise the
  // computed value. The keys are the same either way, so the three commands name L, C and F alike.
  // It captures by reference because it is called only inside this function.
  auto column = [&](Answer answer) {
    bool isInput = answer == calc.first || answer == calc.second;
    std::string_view option = lcfOption(answer).option.name;
    switch (answer) {
      case Answer::Inductance:
        return isInput ? input<D>("inductance_uh", "L in microhenries, as given", option)
                       : figure<D>("inductance_uh", "L in microhenries",
                                   [](const D& d) { return d.figures.inductance; });
      case Answer::Capacitance:
        return isInput ? input<D>("capacitance_pf", "C in picofarads, as given", option)
                       : figure<D>("capacitance_pf", "C in picofarads",
                                   [](const D& d) { return d.figures.capacitance; });
      // The default stands for the resonant frequency, the third of the answers listed in
      // pageOrder.
      default:
        return isInput ? input<D>("frequency_khz", "F in kilohertz, as given", option)
                       : figure<D>("frequency_khz", "F, the resonant frequency in kilohertz",
                                   [](const D& d) { return d.figures.frequency; });
    }
  };
  // Indexed by the number of LcfSought, so the rows have to follow the order of that enum. They
  // end in L, C and F in turn; a new order there without one here would move the figure found away
  // from the last column.
  constexpr Answer pageOrder[][3] = {
      {Answer::ResonantFrequency, Answer::Capacitance, Answer::Inductance},
      {Answer::Inductance, Answer::ResonantFrequency, Answer::Capacitance},
      {Answer::Inductance, Answer::Capacitance, Answer::ResonantFrequency},
  };
  std::vector<cli::Column<D>> columns;
  for (Answer answer : pageOrder[static_cast<int>(calc.sought)]) columns.push_back(column(answer));
  c.rows = cli::designRow<D>(std::move(columns));
  c.examples = calc.examples;
  return entry(std::move(c));
}

// The order here is the order in which calculatorCommands adds the three commands; unlike
// pageOrder it is not tied to the numbers of LcfSought. As a check on the figures, 100 pF at 7000
// kHz calls for about 5.17 µH, and 10 µH at 7000 kHz for about 51.7 pF.
const LcfCalculation lcfCalculations[] = {
    {LcfSought::Frequency,
     "lcf-frequency",
     "F, the resonant frequency of L and C",
     R"(The resonant frequency F in kHz of an inductance L in µH and a capacitance C in
pF, F = 1 / (2 * pi * sqrt(L * C)): the page of results (report), or all three
figures (csv, json). The screen's "Too small" and "Too large" are refused as
figures that would not fit a number.
)",
     " Find F from L and C",
     Answer::Inductance,
     Answer::Capacitance,
     {"--inductance 10 --capacitance 100", "--inductance 10 --capacitance 50:500:50"}},
    {LcfSought::Inductance,
     "lcf-inductance",
     "L, the inductance that resonates with C at F",
     R"(The inductance L in µH that resonates with a capacitance C in pF at a frequency
F in kHz, L = 1 / ((2 * pi * F)^2 * C): the page of results (report), or all
three figures (csv, json). The screen's "Too small" and "Too large" are refused
as figures that would not fit a number.
)",
     " Find L from C and F",
     Answer::Capacitance,
     Answer::ResonantFrequency,
     {"--capacitance 100 --frequency 7000", "--capacitance 100 --frequency 3500:7000:500"}},
    {LcfSought::Capacitance,
     "lcf-capacitance",
     "C, the capacitance that resonates with L at F",
     R"(The capacitance C in pF that resonates with an inductance L in µH at a
frequency F in kHz, C = 1 / ((2 * pi * F)^2 * L): the page of results (report),
or all three figures (csv, json). The screen's "Too small" and "Too large" are
refused as figures that would not fit a number.
)",
     " Find C from L and F",
     Answer::Inductance,
     Answer::ResonantFrequency,
     {"--inductance 10 --frequency 7000", "--inductance 10 --frequency 1800:30000:200"}},
};

// Transmission lines --------------------------------------------------------------------

struct GaugeColumns {
  // One meaning serves both columns of a gauge; the unit is told by the ending of the key, _in or
  // _cm.
  std::string_view inches, cm, meaning;
};
// In the order of wireGauges.
constexpr GaugeColumns gaugeColumns[] = {
    {"spacing_awg10_in", "spacing_awg10_cm", "the spacing for #10 wire, centre to centre"},
    {"spacing_awg12_in", "spacing_awg12_cm", "the spacing for #12 wire, centre to centre"},
    {"spacing_awg14_in", "spacing_awg14_cm", "the spacing for #14 wire, centre to centre"},
    {"spacing_awg16_in", "spacing_awg16_cm", "the spacing for #16 wire, centre to centre"},
    {"spacing_awg18_in", "spacing_awg18_cm", "the spacing for #18 wire, centre to centre"},
    {"spacing_awg20_in", "spacing_awg20_cm", "the spacing for #20 wire, centre to centre"},
};
// Compares the lengths only. A gauge added to one table alone stops the build, but two entries in
// a different order would pass and put spacings under the wrong key.
static_assert(std::size(gaugeColumns) == std::size(wireGauges));

// A gauge's row of the spacings' table.
struct GaugeSpacing {
  // An index and not a copy of the gauge, so the columns can look up both its name and its radius.
  size_t gauge;  // in wireGauges
  WireSpacing spacing;
};

cli::CommandEntry openWireCommand() {
  cli::Command<OpenWireDesign> c;
  c.name = "open-wire";
  c.summary = "the wire spacing of an open-wire line of an impedance";
  c.about = R"(The centre-to-centre spacing of an open-wire line of a wanted impedance for
wire of six gauges, #10 to #20: the page of results (report), or every spacing
(csv, json) in inches and centimetres; --table gauges gives a row a gauge.
)";
  c.options = {{.name = "impedance",
                .value = "OHM",
                .help = "the line's impedance in ohms, above 0 (up to some 84000)",
                .sweeps = true,
                .refuses = refuses([](double z) { return refusalIn(designOpenWireLine(z)); })}};
  c.design = [](const Given& g) {
    // Only one number goes in, so each refusal is about the impedance. For 450 ohms, exp(450 /
    // 118.68) is about 44.33, and with the 0.051 in radius of #10 the spacing is about 2.26 in or
    // 5.74 cm.
    return designedOr(designOpenWireLine(g.number("impedance")),
                      [](Answer) -> std::string_view { return "impedance"; });
  };
  c.report = [](const Given& g, const OpenWireDesign& d, const console::Emit& emit) {
    emit(pageText([&](WriteConsole& con) {
      StartPage(con, " Open-Wire Transmission Line Design");
      Answered(con, " Enter desired impedance <Ω>: ", g.text("impedance"));
      OpenWireLines(con, d);
    }));
  };
  using D = OpenWireDesign;
  // The row starts with the impedance and gains two columns for each gauge, so six gauges make 13
  // columns.
  std::vector<cli::Column<D>> columns = {
      input<D>("impedance_ohm", "the line's impedance, as given", "impedance")};
  for (size_t i = 0; i < std::size(gaugeColumns); ++i) {
    // The index is captured by value, so each closure keeps its own gauge after the loop has moved
    // on and ended.
    columns.push_back(figure<D>(gaugeColumns[i].inches, gaugeColumns[i].meaning,
                                [i](const D& d) { return d.spacings[i].inches; }));
    columns.push_back(figure<D>(gaugeColumns[i].cm, gaugeColumns[i].meaning,
                                [i](const D& d) { return d.spacings[i].cm; }));
  }
  c.rows = cli::designRow<D>(std::move(columns));
  using G = GaugeSpacing;
  // A second view of the same design: where the main row sets all gauges side by side, this table
  // has one row for each, with the wire radius added.
  c.nested = {cli::tableRows<D, G>(
      "gauges", "gauges",
      [](const D& d) {
        std::vector<G> rows;
        // Pairs each spacing with its gauge's index, which holds because designOpenWireLine fills
        // spacings in the order of wireGauges.
        for (size_t i = 0; i < std::size(wireGauges); ++i) rows.push_back({i, d.spacings[i]});
        return rows;
      },
      {
          {"gauge_awg", "the wire gauge (American wire gauge)",
           [](const Given&, const G& r) {
             // Drops the leading # and reads the rest, so "#10" becomes 10. std::stoll throws if
             // no number follows, so a name in wireGauges has to keep that form.
             return cli::Value(std::stoll(std::string(wireGauges[r.gauge].name.substr(1))));
           }},
          {"wire_radius_in", "half the wire's diameter",
           [](const Given&, const G& r) { return cli::Value(wireGauges[r.gauge].radiusInches); }},
          {"spacing_in", "the spacing, centre to centre",
           [](const Given&, const G& r) { return cli::Value(r.spacing.inches); }},
          {"spacing_cm", "the spacing, centre to centre",
           [](const Given&, const G& r) { return cli::Value(r.spacing.cm); }},
      })};
  c.examples = {"--impedance 450", "--impedance 300:600:50", "--impedance 600 --table gauges"};
  return entry(std::move(c));
}

struct LengthCalculation {
  // Picks the factor of the calculation; the texts beside it only describe the command and do not
  // affect a figure.
  WaveFraction fraction;
  std::string_view name, summary, about, title;
};

// The formulas in the texts repeat the factors that designElectricalLength applies, so a change
// there has to be made here by hand.
constexpr LengthCalculation lengthCalculations[] = {
    {WaveFraction::Quarter, "quarter-wave-line", "the length of an electrical quarter wave of line",
     R"(The physical length of an electrical quarter wave of line of a velocity factor,
(984 / f) * 0.25 * VF ft: the page of results (report), or every figure (csv,
json) in feet and metres (at 3.28 ft to the metre, as on the page).
)",
     " Electrical Quarter-Wave Calculation"},
    {WaveFraction::Half, "half-wave-line", "the length of an electrical half wave of line",
     R"(The physical length of an electrical half wave of line of a velocity factor,
(984 / f) * 0.5 * VF ft: the page of results (report), or every figure (csv,
json) in feet and metres (at 3.28 ft to the metre, as on the page).
)",
     " Electrical Half-Wave Calculation"},
};

// Builds the quarter-wave or the half-wave command; options, limits and columns are the same for
// both.
cli::CommandEntry lengthCommand(const LengthCalculation& calc) {
  cli::Command<ElectricalLengthDesign> c;
  c.name = calc.name;
  c.summary = calc.summary;
  c.about = calc.about;
  // A copy for the closures below, which then need not hold on to calc.
  WaveFraction fraction = calc.fraction;
  c.options = {
      {.name = "frequency",
       .value = "MHZ",
       .help = "the design frequency in MHz, above 0 and below 30",
       .sweeps = true,
       .refuses = refuses([](double f) { return frequencyRefusal(f); })},
      // Its own limits: with a frequency of 1 MHz only the velocity factor can be refused.
      {.name = "velocity-factor",
       .value = "VF",
       .help = "the line's velocity factor, 0.1 to 1.0",
       .sweeps = true,
       .refuses = refuses([fraction](double vf) {
         // The braces are fraction, frequency and velocity factor. The whole design is run for the
         // check, so the limits of the factor are written in one place only.
         return refusalIn(designElectricalLength({fraction, 1, vf}));
       })},
  };
  c.design = [fraction](const Given& g) {
    // Now the real frequency takes the place of the 1 MHz used in the check. A half wave at 14.2
    // MHz with a factor of 0.66 gives 69.30 * 0.5 * 0.66, about 22.87 ft.
    return designedOr(
        designElectricalLength({fraction, g.number("frequency"), g.number("velocity-factor")}),
        [](Answer answer) -> std::string_view {
          // Whatever is not about the velocity factor is put down to the frequency, the only other
          // number given.
          return answer == Answer::VelocityFactor ? "velocity-factor" : "frequency";
        });
  };
  // The title is a view of a literal in lengthCalculations, so copying the view is enough for it
  // to last.
  c.report = [title = calc.title](const Given& g, const ElectricalLengthDesign& d,
                                  const console::Emit& emit) {
    emit(pageText([&](WriteConsole& con) {
      StartPage(con, title);
      Answered(con, " Enter design frequency <mhz>: ", g.text("frequency"));
      Answered(con, " Enter velocity factor <0.1 to 1.0>: ", g.text("velocity-factor"));
      ElectricalLengthLines(con, d);
    }));
  };
  using D = ElectricalLengthDesign;
  // The design keeps the fraction as an enum, so the wave_fraction column turns it back into 0.25
  // or 0.5; these must stay equal to the factors in designElectricalLength. The lengths are read
  // from the design and not worked out again.
  c.rows = cli::designRow<D>({
      input<D>("frequency_mhz", "the design frequency, as given", "frequency"),
      input<D>("velocity_factor", "the line's velocity factor, as given", "velocity-factor"),
      figure<D>("wave_fraction", "the electrical length in waves: 0.25 or 0.5",
                [](const D& d) { return d.fraction == WaveFraction::Quarter ? 0.25 : 0.5; }),
      figure<D>("wavelength_ft", "the wavelength in free space, 984 / f",
                [](const D& d) { return d.wavelength.feet; }),
      figure<D>("wavelength_m", "the wavelength in free space, at 3.28 ft to the metre",
                [](const D& d) { return d.wavelength.metres; }),
      figure<D>("length_ft", "the line's physical length",
                [](const D& d) { return d.length.feet; }),
      figure<D>("length_m", "the line's physical length, at 3.28 ft to the metre",
                [](const D& d) { return d.length.metres; }),
  });
  c.examples = {"--frequency 14.2 --velocity-factor 0.66",
                "--frequency 3.5:29.5:0.5 --velocity-factor 0.82"};
  return entry(std::move(c));
}

}  // namespace

// The order of the calls is the order of the commands in the result: two for the sun, one for
// matching, two for flux and sunspots, three for L, C and F, one for open wire and two for line
// lengths, 11 in all. A new builder has to be added here to be part of it.
std::vector<console::cli::CommandEntry> calculatorCommands() {
  std::vector<cli::CommandEntry> commands;
  commands.push_back(sunCommand("sunrise", "sunrise and sunset in UTC of a place and a day"));
  commands.push_back(sunCommand("sunset", "the same as sunrise: sunrise and sunset in UTC"));
  commands.push_back(matchingSectionCommand());
  commands.push_back(sunspotNumberCommand());
  commands.push_back(solarFluxCommand());
  for (const LcfCalculation& calc : lcfCalculations) commands.push_back(lcfCommand(calc));
  commands.push_back(openWireCommand());
  for (const LengthCalculation& calc : lengthCalculations) commands.push_back(lengthCommand(calc));
  return commands;
}

}  // namespace tavik
