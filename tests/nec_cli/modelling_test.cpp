// The NEC-2 model of the designs from their commands: --format nec writes the builders' decks
// (and refuses what cannot be modelled), --simulate gives what nec2c prints for the same deck,
// a sweep's rows come back in its order, and every way an engine can fail is one line, with
// no engine left running and no temporary folder left behind.
#include "nec/cli/modelling.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "console/cli/options.hpp"
#include "nec/deck.hpp"
#include "nec/engine.hpp"
#include "orva/vee_nec.hpp"
#include "quendral/yagi/yagi_nec.hpp"
#include "tavik/designs/log_periodic_nec.hpp"
#include "tavik/designs/rhombic_nec.hpp"
#include "tavik/designs/wire_array_nec.hpp"
#include "tavik/designs/wire_yagi_nec.hpp"
#include "tests/quendral/yagi/yagi_fixture.hpp"
#include "tests/support/process.hpp"
#include "tests/support/pty_program.hpp"

using namespace suite_test;
namespace fs = std::filesystem;

namespace {

// The output format is left out, so that each test can append its own options to a copy.
const std::vector<std::string> yagi432 = {
    "yagi", "--frequency",     "432", "--elements", "10",           "--element-diameter",
    "4",    "--boom-diameter", "20",  "--mounting", "not-insulated"};
// The same command as yagi432, written as the text the deck builders are given. The two must be
// changed together, or the builder's deck and the program's would come from different commands.
const std::string yagi432Line =
    "quendral yagi --frequency 432 --elements 10 --element-diameter 4 --boom-diameter 20 "
    "--mounting not-insulated";

// A run of a built program with its own temporary parent, which must be empty again after.
struct ProgramRun {
  TempDir temporary;
  Finished finished;

  // The program is run to its end inside the constructor, so the exit status, both outputs and the
  // state of the temporary folder are final once the object exists.
  ProgramRun(std::string_view program, std::vector<std::string> args,
             std::map<std::string, std::string> environment = {}) {
    args.insert(args.begin(), builtProgram(program).string());
    // Set after the caller's variables are taken, so the run uses this folder even if the caller
    // names another TMPDIR.
    environment["TMPDIR"] = temporary.path().string();
    finished = runPiped(args, "", environment);
  }
  // Meaningful because the folder is private to this run: whatever is in it was put there by the
  // program or by an engine it started.
  bool leftNothing() const { return fs::is_empty(temporary.path()); }
};

// Without an engine this records a failure and still returns a name, so the caller goes on. Tests
// that need the engine but not its path call it for that failure alone, which explains what to
// install before the later checks fail.
std::string nec2c() {
  auto found = nec::findEngine();
  // get_if gives null when the search ended in a fault.
  if (const nec::Engine* engine = std::get_if<nec::Engine>(&found)) return engine->program;
  ADD_FAILURE() << "the simulation tests run nec2c: install the Debian package nec2c";
  return "nec2c";
}

// Some builders can refuse a design and return a variant, others return the deck itself. This
// unwraps the first kind whatever its refusal type is; a refusal makes std::get throw and fails
// the test.
template <class V>
nec::Deck deckOf(V outcome) {
  return std::get<nec::Deck>(std::move(outcome));
}

// Each deck is made twice, by calling the builder directly and by running the program, and the two
// texts are compared whole. The options set here must therefore agree one for one with the
// arguments in the case list below.
TEST(NecFormat, TheDecksAreTheBuilders) {
  using quendral::MountingType;
  auto yagi = quendral::designAt(432, 10, 4, 20, MountingType::NotInsulated);
  quendral::YagiNecOptions folded;
  folded.driven = quendral::DrivenElement::Folded;
  folded.foldedSpacingWavelengths = 0.03;
  folded.spanPercent = 2;
  folded.stepsEachSide = 1;
  // The command text ends in --format nec because the loop below appends those two arguments last.
  folded.command =
      yagi432Line + " --driven folded --limb-spacing 0.03 --span 2 --steps 1 " + "--format nec";
  // Nothing but the command is set, so this case also checks that the program's defaults are the
  // builder's own.
  quendral::YagiNecOptions straight;
  straight.command = yagi432Line + " --format nec";

  orva::VeeDesign vee = std::get<orva::VeeDesign>(orva::designVee({7.1f, 30}));
  orva::VeeNecOptions veeOptions;
  veeOptions.includedAngleDeg = 120;
  veeOptions.ground = nec::Ground::Poor;
  veeOptions.wireDiameterMm = 1.5;
  veeOptions.spanPercent = 2;
  veeOptions.stepsEachSide = 2;
  veeOptions.command =
      "orva --frequency 7.1 --height 30 --included-angle 120 --ground poor --wire-diameter 1.5 "
      "--span 2 --steps 2 --format nec";

  auto zepp = std::get<tavik::WireArrayDesign>(
      tavik::designWireArray(tavik::WireArrayName::ExtendedDoubleZepp, 14.2));
  tavik::WireArrayNecOptions zeppOptions;
  zeppOptions.heightWavelengths = 1;
  zeppOptions.ground = nec::Ground::Perfect;
  zeppOptions.command =
      "tavik zepp --frequency 14.2 --height-wavelengths 1 --ground perfect --format nec";
  // Ground and height are left alone here and in the arguments, so the defaults of both sides have
  // to agree.
  auto collinear = std::get<tavik::WireArrayDesign>(
      tavik::designWireArray(tavik::WireArrayName::ThreeHalfWaves, 7.1));
  tavik::WireArrayNecOptions collinearOptions;
  collinearOptions.stubSpacingMm = 80;
  collinearOptions.command = "tavik collinear --frequency 7.1 --stub-spacing 80 --format nec";
  auto wireYagi = std::get<tavik::WireYagiDesign>(tavik::designWireYagi(28.4));
  tavik::WireYagiNecOptions wireYagiOptions;
  wireYagiOptions.ground = nec::Ground::Free;
  wireYagiOptions.wireDiameterMm = 3;
  wireYagiOptions.command =
      "tavik wire-yagi --frequency 28.4 --ground free --wire-diameter 3 --format nec";
  auto rhombic = std::get<tavik::RhombicDesign>(tavik::designRhombic({14.2, 20}));
  tavik::RhombicNecOptions rhombicOptions;
  rhombicOptions.ground = nec::Ground::Good;
  rhombicOptions.command =
      "tavik rhombic --frequency 14.2 --wave-angle 20 --ground good --format nec";
  // The two numbers are the lower and upper ends of the band, matching --low and --high.
  auto logPeriodic = std::get<tavik::LogPeriodicDesign>(tavik::designLogPeriodic({14, 21.45}));
  tavik::LogPeriodicNecOptions logPeriodicOptions;
  logPeriodicOptions.command = "tavik log-periodic --low 14 --high 21.45 --format nec";

  struct Case {
    std::string program;
    std::vector<std::string> args;
    nec::Deck deck;
  };
  // The folded case is the straight one with more arguments, in the order in which folded.command
  // lists them.
  std::vector<std::string> yagiFolded = yagi432;
  for (const char* a :
       {"--driven", "folded", "--limb-spacing", "0.03", "--span", "2", "--steps", "1"})
    yagiFolded.push_back(a);
  const Case cases[] = {
      {"quendral", yagi432, quendral::yagiDeck(yagi.design, yagi.elements, straight)},
      {"quendral", yagiFolded, quendral::yagiDeck(yagi.design, yagi.elements, folded)},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--included-angle", "120", "--ground", "poor",
        "--wire-diameter", "1.5", "--span", "2", "--steps", "2"},
       deckOf(orva::veeDeck(vee, veeOptions))},
      {"tavik",
       {"zepp", "--frequency", "14.2", "--height-wavelengths", "1", "--ground", "perfect"},
       deckOf(tavik::wireArrayDeck(zepp, zeppOptions))},
      {"tavik",
       {"collinear", "--frequency", "7.1", "--stub-spacing", "80"},
       deckOf(tavik::wireArrayDeck(collinear, collinearOptions))},
      {"tavik",
       {"wire-yagi", "--frequency", "28.4", "--ground", "free", "--wire-diameter", "3"},
       tavik::wireYagiDeck(wireYagi, wireYagiOptions)},
      {"tavik",
       {"rhombic", "--frequency", "14.2", "--wave-angle", "20", "--ground", "good"},
       tavik::rhombicDeck(rhombic, rhombicOptions)},
      {"tavik",
       {"log-periodic", "--low", "14", "--high", "21.45"},
       tavik::logPeriodicDeck(logPeriodic, logPeriodicOptions)},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "nec"});
    SCOPED_TRACE(c.program + " " + c.args.front());
    ProgramRun run(c.program, args);
    EXPECT_EQ(run.finished.exitStatus, 0) << run.finished.err;
    EXPECT_EQ(run.finished.err, "");
    // An exact comparison: a difference in a single card, a digit or the order of the cards fails
    // the case.
    EXPECT_EQ(run.finished.out, nec::cardText(c.deck));
  }
}

// What cannot be modelled, or is asked of a model without one: one line, status 2, nothing
// written.
TEST(NecFormat, RefusesInOneLine) {
  // The line holds the whole message with its newline, beginning with the program's name.
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string line;
  };
  // Limb spacing belongs to a folded driven element, and this command leaves the element straight.
  std::vector<std::string> straightSpaced = yagi432;
  straightSpaced.insert(straightSpaced.end(), {"--limb-spacing", "0.03", "--format", "nec"});
  // The driven element is an option of the model, and this command asks for neither a deck nor a
  // simulation.
  std::vector<std::string> withoutModel = yagi432;
  withoutModel.insert(withoutModel.end(), {"--driven", "folded"});
  std::vector<std::string> withTable = yagi432;
  withTable.insert(withTable.end(), {"--simulate", "--format", "csv", "--table", "elements"});
  // Several cases sit at a limit. A feed point 20 ft up is 6.10 m, and legs 20 degrees from the
  // vertical that drop about 9.02 m end at -2.92 m. At 2304 MHz the wavelength is 130 mm, so a
  // spacing of 0.02 is 2.60 mm. Limbs 12 mm apart with a 12 mm wire count as touching, so equality
  // is refused too. 3278 segments are too many to simulate but may still be written, and
  // 4000000006 is beyond a signed 32-bit integer.
  const Case cases[] = {
      {"orva",
       {"--frequency", "7.1", "--height", "20", "--included-angle", "40", "--format", "nec"},
       "orva: --included-angle 40: a leg end would be at -2.92 m, touching the ground: raise the "
       "feed point or widen the included angle\n"},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--included-angle", "200", "--simulate"},
       "orva: --included-angle 200: is not above 0 and at most 180 degrees\n"},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--ground", "poor"},
       "orva: --ground poor: is only for --format nec or --simulate\n"},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--simulate", "--format", "nec"},
       "orva: --format nec: is not for --simulate, which writes a report, csv or json\n"},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--simulate", "--format", "svg"},
       "orva: --format svg: is not for --simulate, which writes a report, csv or json\n"},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--ground", "good", "--format", "svg"},
       "orva: --ground good: is only for --format nec or --simulate\n"},
      {"quendral", straightSpaced, "quendral: --limb-spacing 0.03: is only for --driven folded\n"},
      {"quendral", withTable,
       "quendral: --table elements: is not for --format nec or --simulate\n"},
      {"quendral", withoutModel,
       "quendral: --driven folded: is only for --format nec or --simulate\n"},
      {"tavik",
       {"bobtail", "--frequency", "14.2", "--format", "nec", "--ground", "average"},
       "tavik: the bobtail curtain is fed against the ground itself, which NEC-2 can join a wire "
       "to only when it is perfect: give --ground perfect\n"},
      {"tavik",
       {"vertical", "--frequency", "14.2", "--simulate", "--ground", "free"},
       "tavik: the linear-loaded vertical works against the ground and has no model in free "
       "space: choose a ground\n"},
      // A rhombic for a low wave angle has long legs: NEC-2's work grows as the cube of the
      // segments, and a wire of a billion wavelengths does not wrap its count round.
      {"tavik",
       {"rhombic", "--frequency", "14.2", "--wave-angle", "9", "--simulate"},
       "tavik: --frequency 14.2 --wave-angle 9: the model has 3278 segments, more than the 2000 "
       "--simulate runs (NEC-2's time grows as the cube of them): --format nec writes its "
       "deck\n"},
      {"tavik",
       {"rhombic", "--frequency", "14.2", "--wave-angle", "0.001", "--format", "nec"},
       "tavik: --frequency 14.2 --wave-angle 0.001: the model would have 4000000006 segments, "
       "more than the 20000 a NEC-2 engine can solve in a desktop's memory\n"},
      // Wires side by side that would touch.
      {"quendral",
       {"yagi", "--frequency", "2304", "--elements", "10", "--element-diameter", "6",
        "--boom-diameter", "6", "--mounting", "not-insulated", "--driven", "folded",
        "--limb-spacing", "0.02", "--format", "nec"},
       "quendral: --limb-spacing 0.02: puts the limbs 2.60 mm apart centre to centre, and "
       "elements of 6 mm would touch: give a wider spacing\n"},
      {"tavik",
       {"zl-special", "--frequency", "14.2", "--wire-diameter", "12", "--format", "nec"},
       "tavik: the folded dipoles' limbs, 12 mm apart, would touch with a wire of 12 mm: give "
       "them more room or a thinner wire\n"},
      {"tavik",
       {"vertical", "--frequency", "14.2", "--wire-diameter", "80", "--simulate"},
       "tavik: the hairpin's legs, 75 mm apart, would touch with a wire of 80 mm: give a "
       "thinner wire\n"},
      {"tavik",
       {"short-yagi", "--format", "nec"},
       "tavik: --format nec: is not report, csv or json\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.args.front());
    ProgramRun run(c.program, c.args);
    EXPECT_EQ(run.finished.exitStatus, 2);
    EXPECT_EQ(run.finished.out, "");
    // The expected line includes its newline; with the count below, this rules out a second line
    // such as a usage hint.
    EXPECT_TRUE(run.finished.err.starts_with(c.line)) << run.finished.err;
    EXPECT_EQ(std::count(run.finished.err.begin(), run.finished.err.end(), '\n'), 1);
    // A refusal must not leave a run's folder behind, even for the cases that ask for --simulate.
    EXPECT_TRUE(run.leftNothing());
  }
}

// What nec2c prints, read here on its own: the feed impedance, the largest total gain and the
// gain at the back of the horizontal cut (theta 90, phi 0 and 180).
struct Printed {
  // The gain starts far below what an antenna gives, so that the first real row replaces it. The
  // other values stay 0 if their rows are not found, and the comparisons then fail.
  double r = 0, x = 0, gain = -999, front = 0, back = 0;
};

// This shares no code with the program's own reader, so a mistake there cannot hide by appearing
// on both sides. It expects one frequency: with more, the impedance would be the last block's and
// the gain the largest of them all.
Printed readPrinted(const std::string& text) {
  Printed p;
  std::istringstream lines(text);
  bool inPattern = false, firstPattern = true;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
      // Two lines of column headings follow the title, so the third line read is the row of
      // numbers.
      for (int skip = 0; skip < 3; ++skip) std::getline(lines, line);
      std::istringstream row(line);
      // The row begins with tag, segment, then voltage, current and impedance as real and
      // imaginary pairs, which puts the impedance at indices 6 and 7.
      double v[8];
      for (double& value : v) row >> value;
      p.r = v[6];
      p.x = v[7];
    }
    if (line.find("RADIATION PATTERNS") != std::string::npos) {
      // A second title means that the first table, the horizontal cut, is over. Later tables still
      // count towards the largest gain.
      if (inPattern) firstPattern = false;
      inPattern = true;
      continue;
    }
    if (!inPattern) continue;
    std::istringstream row(line);
    double theta, phi, vertical, horizontal, total;
    // Headings and blank lines do not begin with five numbers and are passed over here; the
    // columns after the total are ignored.
    if (!(row >> theta >> phi >> vertical >> horizontal >> total)) continue;
    p.gain = std::max(p.gain, total);
    // Comparing doubles for equality works because whole degrees, printed as 90.00 or 180.00, are
    // read back exactly. A later table may hold the same direction, hence the check for the first.
    if (firstPattern && theta == 90 && phi == 0) p.front = total;
    if (firstPattern && theta == 90 && phi == 180) p.back = total;
  }
  return p;
}

// The program writes its deck, nec2c is run on it by hand and its printout read by readPrinted.
// The same design is then simulated by the program, and both sets of figures must agree.
TEST(Simulate, GivesWhatNec2cPrintsForTheSameDeck) {
  std::string engine = nec2c();
  std::vector<std::string> deckArgs = yagi432;
  deckArgs.insert(deckArgs.end(), {"--format", "nec"});
  ProgramRun deck("quendral", deckArgs);
  ASSERT_EQ(deck.finished.exitStatus, 0) << deck.finished.err;
  TempDir dir;
  dir.write("deck.nec", deck.finished.out);
  Finished printed = runPiped(
      {engine, "-i" + (dir / "deck.nec").string(), "-o" + (dir / "deck.out").string()}, "");
  ASSERT_EQ(printed.exitStatus, 0) << printed.err;
  // A missing output file becomes an empty text, whose zeros cannot pass the comparisons.
  Printed expected = readPrinted(dir.read("deck.out").value_or(""));

  std::vector<std::string> args = yagi432;
  // A span of 0 leaves the design frequency alone, which is why the frequency table below has one
  // row.
  args.insert(args.end(), {"--simulate", "--span", "0", "--format", "json"});
  ProgramRun run("quendral", args);
  ASSERT_EQ(run.finished.exitStatus, 0) << run.finished.err;
  nlohmann::json j = nlohmann::json::parse(run.finished.out);
  // nec2c prints gains to two decimals, so the tolerance is half of the last digit.
  EXPECT_NEAR(j["gain_dbi"].get<double>(), expected.gain, 0.005);
  EXPECT_NEAR(j["gain_dbd"].get<double>(), expected.gain - 2.15, 0.005);
  EXPECT_NEAR(j["front_to_back_db"].get<double>(), expected.front - expected.back, 0.005);
  EXPECT_NEAR(j["feed_resistance_ohm"].get<double>(), expected.r, 1e-3);
  EXPECT_NEAR(j["feed_reactance_ohm"].get<double>(), expected.x, 1e-3);
  // The SWR is worked out again from the printed impedance against 50 ohms, the z0_ohm checked
  // below: rho = (Z - 50) / (Z + 50).
  double rho = std::abs((std::complex<double>(expected.r, expected.x) - 50.0) /
                        (std::complex<double>(expected.r, expected.x) + 50.0));
  EXPECT_NEAR(j["swr"].get<double>(), (1 + rho) / (1 - rho), 1e-3);
  EXPECT_EQ(j["z0_ohm"], 50);
  EXPECT_EQ(j["simulated_mhz"], 432);
  EXPECT_EQ(j["frequency_table"].size(), 1u);
  // Beside them the design's own claims, and the differences.
  EXPECT_NEAR(j["gain_difference_db"].get<double>(),
              j["gain_dbd"].get<double>() - j["claimed_gain_dbd"].get<double>(), 1e-4);
  EXPECT_TRUE(j["claimed_e_plane_beam_width_deg"].is_number());
  // A figure the design does not claim is null in the JSON, not 0 and not left out.
  EXPECT_TRUE(j["claimed_impedance_ohm"].is_null());
  EXPECT_TRUE(run.leftNothing());
}

// A stand-in for nec2c in the test's folder, run in the deck's folder with its arguments.
std::string fakeEngine(const TempDir& dir, std::string_view name, std::string_view body) {
  // The file must be executable, since the program starts it by its path; the last argument asks
  // for that.
  dir.write(name, "#!/bin/sh\n" + std::string(body) + "\n", true);
  return (dir / name).string();
}

TEST(Simulate, ASweepComesBackInItsOrderWhateverOrderTheEnginesEnd) {
  std::string engine = nec2c();
  TempDir dir;
  // Each design's output, recorded from nec2c on its deck.
  const std::vector<std::string> frequencies = {"144", "146", "148"};
  // These designs must have the same options as the sweep below. Their decks are written without
  // --span and the sweep is run with --span 0; both have to hold the same single frequency, or the
  // recorded output would not fit the deck it is read against.
  for (const std::string& f : frequencies) {
    ProgramRun deck("quendral", {"yagi", "--frequency", f, "--elements", "6", "--element-diameter",
                                 "6", "--boom-diameter", "20", "--mounting", "insulated-from-boom",
                                 "--format", "nec"});
    dir.write("deck-" + f + ".nec", deck.finished.out);
    ASSERT_EQ(runPiped({engine, "-i" + (dir / ("deck-" + f + ".nec")).string(),
                        "-o" + (dir / ("out-" + f)).string()},
                       "")
                  .exitStatus,
              0);
  }
  // The first design's engine ends last.
  std::string log = (dir / "ended").string();
  std::string fake = fakeEngine(dir, "fake",
                                "f=$(awk '/^FR/ { print int($6); exit }' deck.nec)\n"
                                "case $f in 144) sleep 0.6 ;; 146) sleep 0.3 ;; esac\n"
                                "cp " +
                                    dir.path().string() + "/out-$f deck.out\necho $f >> " + log);
  // Three jobs for three designs let the engines overlap. With fewer, a slow engine would hold
  // back the next and the order of ending would not be reversed.
  ProgramRun run("quendral", {"yagi",
                              "--frequency",
                              "144:148:2",
                              "--elements",
                              "6",
                              "--element-diameter",
                              "6",
                              "--boom-diameter",
                              "20",
                              "--mounting",
                              "insulated-from-boom",
                              "--simulate",
                              "--span",
                              "0",
                              "--jobs",
                              "3",
                              "--nec-engine",
                              fake,
                              "--format",
                              "json"});
  ASSERT_EQ(run.finished.exitStatus, 0) << run.finished.err;
  // This checks the test's own premise: the engines really did end in the reverse of the sweep's
  // order. Without it the checks below could pass on a run that was in order by chance.
  EXPECT_EQ(dir.read("ended"), "148\n146\n144\n");
  nlohmann::json j = nlohmann::json::parse(run.finished.out);
  ASSERT_EQ(j.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(j[i]["frequency_mhz"], std::stod(frequencies[i]));
    EXPECT_EQ(j[i]["simulated_mhz"], std::stod(frequencies[i]));
  }
  // The same figures as one engine at a time gives.
  ProgramRun alone(
      "quendral", {"yagi", "--frequency", "144:148:2", "--elements", "6", "--element-diameter", "6",
                   "--boom-diameter", "20", "--mounting", "insulated-from-boom", "--simulate",
                   "--span", "0", "--jobs", "1", "--format", "json"});
  // The whole text is compared, so neither the number of jobs nor the choice of engine may show in
  // the output. This second run uses the real nec2c.
  EXPECT_EQ(alone.finished.out, run.finished.out);
  EXPECT_TRUE(run.leftNothing());
}

TEST(Simulate, EveryFaultOfTheEngineIsOneLineNamingTheDesign) {
  TempDir dir;
  struct Case {
    // The last field is what the error line says after the name of the design.
    std::string name, body, says;
  };
  const Case cases[] = {
      {"rejecting", "echo 'NO SEGMENT HAS AN ITAG OF 1' >&2; exit 1",
       "the NEC-2 engine rejected the deck (status 1): NO SEGMENT HAS AN ITAG OF 1"},
      {"crashing", "kill -SEGV $$", "the NEC-2 engine was ended by signal 11"},
      {"killed", "kill -KILL $$", "the NEC-2 engine was ended by signal 9"},
      {"hanging", "sleep 30", "the NEC-2 engine ran past 0.3 s and was killed"},
      {"unreadable", "echo garbage > deck.out", "the NEC-2 engine's output is unreadable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string fake = fakeEngine(dir, c.name, c.body);
    // The sweep has two designs and the engine fails on both, so two lines are expected. The wait
    // of 300 ms set for the run is what the hanging case reports as 0.3 s, and it keeps that case
    // from lasting 30 s.
    ProgramRun run("orva",
                   {"--frequency", "7.1:7.2:0.1", "--height", "30", "--simulate", "--span", "0",
                    "--nec-engine", fake, "--format", "csv"},
                   {{"SUITE_NEC_WAIT_MS", "300"}});
    // Status 3 sets a failed engine apart from a refused command, which gives 2, and from a
    // missing engine, which gives 69.
    EXPECT_EQ(run.finished.exitStatus, 3);
    EXPECT_EQ(run.finished.out, "");  // never a made-up figure
    std::istringstream lines(run.finished.err);
    // The lines come in the order of the sweep. Only their beginning is compared, because a
    // message may go on with details.
    for (const char* frequency : {"7.1", "7.2"}) {
      std::string line;
      std::getline(lines, line);
      EXPECT_TRUE(line.starts_with(std::string("orva: orva --frequency ") + frequency +
                                   " --height 30: " + c.says))
          << line;
    }
    // This holds after the crashed, killed and timed-out engines too, not just after those that
    // exit.
    EXPECT_TRUE(run.leftNothing());
  }
}

TEST(Simulate, WithoutAnEngineNamesTheDebianPackage) {
  std::vector<std::string> args = yagi432;
  args.push_back("--simulate");
  // Replacing PATH hides an installed nec2c, while the program itself still starts because it is
  // run by its full path.
  ProgramRun onPath("quendral", args, {{"PATH", "/nonexistent"}});
  EXPECT_EQ(onPath.finished.exitStatus, 69);
  EXPECT_EQ(onPath.finished.out, "");
  EXPECT_NE(onPath.finished.err.find("the Debian package nec2c"), std::string::npos)
      << onPath.finished.err;
  EXPECT_EQ(std::count(onPath.finished.err.begin(), onPath.finished.err.end(), '\n'), 1);
  args.insert(args.end(), {"--nec-engine", "/nonexistent/nec2c"});
  ProgramRun given("quendral", args);
  EXPECT_EQ(given.finished.exitStatus, 69);
  // An engine named by the user is reported by the path that was given, so a mistyped path can be
  // recognised.
  EXPECT_NE(given.finished.err.find("/nonexistent/nec2c"), std::string::npos);
}

// The state letter comes after the last closing bracket, because the command name inside the
// brackets may itself hold spaces and brackets: in "12 (sleep) S 1" it stands two characters after
// the bracket. A zombie has ended and just waits to be collected, so it counts as not running, as
// does a process with no entry.
bool running(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(status, line)) return false;
  size_t after = line.rfind(')');
  return after != std::string::npos && line.substr(after + 2, 1) != "Z";
}

TEST(Simulate, CtrlCOrSigtermEndsEveryEngineAndLeavesNoFolder) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(::strsignal(signal));
    // The list of process numbers is kept in a folder of its own, so that the program's temporary
    // folder can be checked for being empty.
    TempDir dir, temporary;
    std::string pids = (dir / "pids").string();
    // exec turns the shell into the sleep without changing its process number, so the number
    // written down is that of the process that has to die.
    std::string fake = fakeEngine(dir, "slow", "echo $$ >> " + pids + "\nexec sleep 30");
    std::string program = builtProgram("orva").string();
    // Three designs and three jobs, so that three engines are running at once when the signal
    // comes.
    std::vector<std::string> args = {program,        "--frequency", "7:7.2:0.1", "--height",
                                     "30",           "--simulate",  "--jobs",    "3",
                                     "--nec-engine", fake,          "--format",  "json"};
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // Both child and parent set the process group, so it exists whichever of them runs first. If
    // the program cannot be started the child leaves by _exit, which skips the test process's own
    // cleanup.
    if (pid == 0) {
      ::setpgid(0, 0);  // as a shell starts a job: Ctrl-C goes to its group
      ::setenv("TMPDIR", temporary.path().c_str(), 1);
      // The pointers lead into the strings of args, which must stay unchanged until execv; the
      // list has to end in a null pointer.
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::setpgid(pid, pid);
    // Line ends are counted, so a number that is still being written does not count yet.
    auto started = [&] {
      std::string text = dir.read("pids").value_or("");
      return std::count(text.begin(), text.end(), '\n') == 3;
    };
    // A signal sent earlier could find engines not yet started, and the test would then prove less
    // than it says.
    ASSERT_TRUE(waitUntil(started));
    // The folders must exist at this point, or finding none at the end would say nothing about
    // their removal.
    EXPECT_FALSE(fs::is_empty(temporary.path()));
    ::kill(-pid, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The program has to end by the signal itself and not by an exit status, so that a waiting
    // shell can tell it was interrupted.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    std::istringstream lines(dir.read("pids").value_or(""));
    // There is no waiting here: the engines must have ended by the time the program does.
    for (pid_t engine; lines >> engine;) EXPECT_FALSE(running(engine)) << engine;
    EXPECT_TRUE(fs::is_empty(temporary.path()));
  }
}

// SIGKILL cannot be caught: the kernel ends the engines with the program, and none runs on.
TEST(Simulate, AKilledProgramTakesItsEnginesWithIt) {
  // The setup is that of the test above without a process group: the signal goes to the program's
  // number alone, so it is not what reaches the engines directly.
  TempDir dir, temporary;
  std::string pids = (dir / "pids").string();
  std::string fake = fakeEngine(dir, "slow", "echo $$ >> " + pids + "\nexec sleep 30");
  std::string program = builtProgram("orva").string();
  std::vector<std::string> args = {program,      "--frequency", "7:7.2:0.1", "--height",     "30",
                                   "--simulate", "--jobs",      "3",         "--nec-engine", fake};
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  auto started = [&] {
    std::string text = dir.read("pids").value_or("");
    return std::count(text.begin(), text.end(), '\n') == 3;
  };
  ASSERT_TRUE(waitUntil(started));
  ::kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  std::istringstream lines(dir.read("pids").value_or(""));
  // The engines may outlive the program by a moment, so their end is waited for. The temporary
  // folder is not checked, since a killed program has no chance to remove it.
  for (pid_t engine; lines >> engine;)
    EXPECT_TRUE(waitUntil([engine] { return !running(engine); })) << engine;
}

// On a terminal, standard error shows how many designs are done, and is cleared at the end.
TEST(Simulate, AProgressBarOnATerminalOnly) {
  std::string engine = nec2c();
  TempDir dir;
  // The wait makes the engines slow enough to follow, and exec hands nec2c the arguments
  // unchanged. In the shell command below, the order of the redirections matters: standard error
  // is first joined to the terminal and standard output then sent away. The other way round both
  // would be lost.
  std::string fake = fakeEngine(dir, "slow", "sleep 0.2\nexec " + engine + " \"$@\"");
  // Standard error on the terminal, the figures elsewhere.
  PtyProgram program({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1 >/dev/null",
                      builtProgram("orva").string(), "--frequency", "7:7.2:0.1", "--height", "30",
                      "--simulate", "--span", "0", "--jobs", "1", "--nec-engine", fake});
  std::string shown;
  for (PtyProgram::Burst burst; !burst.ended;) {
    burst = program.readUntilQuiet(std::chrono::milliseconds(1000));
    shown += burst.bytes;
    if (burst.bytes.empty()) break;
  }
  EXPECT_EQ(WEXITSTATUS(program.wait().status), 0);
  // One job at a time makes the count go through each number in turn.
  for (const char* done : {"] 1 of 3", "] 2 of 3", "] 3 of 3"})
    EXPECT_NE(shown.find(done), std::string::npos) << done << " in " << shown;
  std::string last = "nec2c [" + std::string(40, '#') + "] 3 of 3";
  // The bar is wiped by returning to the start of the line, writing as many spaces as the text had
  // characters, here 7 + 40 + 8 = 55, and returning again.
  EXPECT_TRUE(shown.ends_with(last + "\r" + std::string(last.size(), ' ') + "\r")) << shown;
}

// --plot draws one design's simulation: its two cuts, then its SWR and gain over the band.
TEST(Simulate, APlotOfOneDesign) {
  nec2c();
  std::vector<std::string> args = yagi432;
  // One step either side gives the band three frequencies, enough to draw curves over it.
  args.insert(args.end(), {"--simulate", "--steps", "1", "--plot", "--format", "svg"});
  ProgramRun svg("quendral", args);
  ASSERT_EQ(svg.finished.exitStatus, 0) << svg.finished.err;
  EXPECT_TRUE(svg.finished.out.starts_with("<?xml")) << svg.finished.out.substr(0, 100);
  // The title is checked up to the elements only; it begins with the command that made the design.
  EXPECT_NE(svg.finished.out.find("<title>NEC-2: quendral yagi --frequency 432 --elements 10"),
            std::string::npos);
  EXPECT_TRUE(svg.leftNothing());
  struct Case {
    std::vector<std::string> more;
    std::string line;
  };
  // The sweep from 432 to 434 in steps of 2 makes two designs, one more than a plot can show.
  std::vector<std::string> swept = {
      "yagi", "--frequency",     "432:434:2", "--elements", "10",           "--element-diameter",
      "4",    "--boom-diameter", "20",        "--mounting", "not-insulated"};
  // The first case breaks both rules, a format that cannot be drawn and a sweep, and the complaint
  // about the format is the one given.
  const Case cases[] = {
      {{"--simulate", "--plot", "--format", "csv"},
       "quendral: --plot: is drawn as svg, png or pdf: give --format svg, png or pdf\n"},
      {{"--simulate", "--plot", "--format", "svg"},
       "quendral: --plot: with --simulate draws one design: give one, not a sweep\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> all = swept;
    all.insert(all.end(), c.more.begin(), c.more.end());
    ProgramRun run("quendral", all);
    EXPECT_EQ(run.finished.exitStatus, 2);
    EXPECT_EQ(run.finished.out, "");
    EXPECT_EQ(run.finished.err, c.line);
  }
}

// Once the engines have run, what the simulation writes into a pipe whose reader has gone
// ends the program by SIGPIPE, with nothing on standard error, as every command's output does.
TEST(Simulate, EndsAtAClosedPipeAsEveryCommandDoes) {
  nec2c();
  // The path of the program may hold characters special to the shell and is quoted; the arguments
  // of yagi432 hold none and are not.
  std::string command = shellQuote(builtProgram("quendral").string());
  for (const std::string& arg : yagi432) command += " " + arg;
  // A plot is larger than a pipe holds.
  std::string script = command + " --simulate --plot --format svg | head -c 100 >/dev/null; " +
                       "echo \"${PIPESTATUS[0]}\"";
  // bash is named because PIPESTATUS, which gives the status of the first command in the pipe, is
  // not in a plain sh.
  Finished result = runPiped({"bash", "-c", script}, "");
  // A shell reports a process ended by a signal as 128 plus the signal's number, and SIGPIPE is
  // 13.
  EXPECT_EQ(result.out, "141\n");
  EXPECT_EQ(result.err, "");
}

// A command that draws nothing of its own still plots its simulation: the modelling gives it
// --plot and the formats to draw it in, which are refused without it. The command here is a
// half-wave dipole in free space.
TEST(Simulate, ACommandWithoutPicturesGetsTheFormatsOfThePlot) {
  nec2c();
  struct Dipole {
    double mhz;
  };
  namespace cli = console::cli;
  // The command is declared with a report and a row of figures but without pictures, so what it
  // can draw later comes from addModelling.
  cli::Command<Dipole> c;
  c.summary = "a dipole";
  c.about = "A dipole.\n";
  c.options = {{.name = "frequency", .value = "MHZ", .help = "the frequency"}};
  // The result type allows a refusal, but this design accepts whatever frequency it is given.
  c.design = [](const cli::Given& g) -> std::variant<Dipole, cli::Refusal> {
    return Dipole{g.number("frequency")};
  };
  c.report = [](const cli::Given&, const Dipole&, const console::Emit& emit) { emit("dipole\n"); };
  c.rows = cli::designRow<Dipole>(
      {{"frequency_mhz", "the frequency",
        [](const cli::Given&, const Dipole& d) { return cli::Value(d.mhz); }, true}});
  nec_cli::Modelling<Dipole> m;
  m.program = "dipole";
  m.deck = [](const cli::Given&, const Dipole& d, const nec_cli::Band& band,
              const std::string&) -> std::variant<nec::Deck, cli::Refusal> {
    nec::Deck deck;
    // A quarter wavelength shortened by 5 percent, in metres for a frequency in MHz: at 14.2 MHz,
    // 299.79 / 14.2 / 4 * 0.95 is about 5.01 m each side.
    double half = nec::speedOfLight / d.mhz / 4 * 0.95;
    // An odd number of segments puts one of them at the middle of the wire, number 11 of 21, and
    // the feed below is placed there.
    deck.wires = {{1, 21, {0, -half, 0}, {0, half, 0}, 0.001}};
    deck.feed = {1, 11};
    // The band comes from the --span and --steps options that the modelling adds, so the deck
    // builder has to pass it on to the frequencies.
    deck.frequencies = nec::frequencyBand(d.mhz, band.spanPercent, band.stepsEachSide);
    deck.patterns = nec::patternsFor(nec::Ground::Free, nec::Polarization::Horizontal);
    return deck;
  };
  // The textbook feed resistance of a half-wave dipole in free space, whatever the options are.
  m.feedOhms = [](const cli::Given&) { return 73.0; };
  // The modelling changes the command in place, so it has to be added before the command is moved
  // into the program.
  nec_cli::addModelling(c, std::move(m));
  cli::Program program{.name = "dipole", .about = "A dipole.\n"};
  program.commands.push_back(cli::entry("dipole", std::move(c)));

  // The command line runs inside the test process, so the outputs are captured instead of piped.
  // No command name is given after the program's, because the program has a single command. Both
  // captures are ended on each call, ready for the next.
  auto run = [&program](std::vector<const char*> args) {
    args.insert(args.begin(), {"dipole", "--frequency", "14.2"});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::optional<int> status =
        cli::runCommandLine(static_cast<int>(args.size()), args.data(), program);
    std::string out = testing::internal::GetCapturedStdout();
    return std::make_tuple(status, out, testing::internal::GetCapturedStderr());
  };
  auto [drawn, svg, said] = run({"--simulate", "--steps", "1", "--plot", "--format", "svg"});
  EXPECT_EQ(drawn, 0) << said;
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
  EXPECT_NE(svg.find("<title>NEC-2: dipole</title>"), std::string::npos);
  // The format itself is known to the command by now; it is refused because nothing here asks for
  // a simulation to draw.
  auto [refused, nothing, line] = run({"--format", "svg"});
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(nothing, "");
  EXPECT_EQ(line, "dipole: --format svg: draws a simulation: give --simulate --plot\n");
}

// The report is a table a design with a row a frequency; CSV's rows a frequency are JSON's.
TEST(Simulate, TheFormatsGiveTheSameFigures) {
  nec2c();
  // Two designs, with one step either side of each design frequency, make three frequencies a
  // design and six rows in all.
  std::vector<std::string> args = {"--frequency", "7.1:7.2:0.1", "--height", "30",
                                   "--simulate",  "--steps",     "1"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = args;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  ProgramRun json("orva", with({"--format", "json"}));
  // CSV normally has a row a design; --per-frequency gives the rows that can be set beside JSON's
  // frequency table.
  ProgramRun csv("orva", with({"--format", "csv", "--per-frequency"}));
  ProgramRun report("orva", args);
  ASSERT_EQ(json.finished.exitStatus, 0) << json.finished.err;
  ASSERT_EQ(csv.finished.exitStatus, 0) << csv.finished.err;
  ASSERT_EQ(report.finished.exitStatus, 0) << report.finished.err;
  nlohmann::json designs = nlohmann::json::parse(json.finished.out);
  // One stream is read through both loops below, a line for each JSON row, so the rows must come
  // design by design with the frequencies in the same order.
  std::istringstream lines(csv.finished.out);
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header,
            "frequency_mhz,height_ft,included_angle_deg,ground,wire_diameter_mm,simulated_mhz,"
            "feed_resistance_ohm,feed_reactance_ohm,swr,gain_dbi,gain_dbd,front_to_back_db,"
            "e_plane_beam_width_deg,h_plane_beam_width_deg");
  ASSERT_EQ(designs.size(), 2u);
  for (const nlohmann::json& design : designs) {
    EXPECT_EQ(design["frequency_count"], 3);
    EXPECT_EQ(design["claimed_impedance_ohm"], 70);
    ASSERT_EQ(design["frequency_table"].size(), 3u);
    for (const nlohmann::json& row : design["frequency_table"]) {
      std::string line;
      std::getline(lines, line);
      // The command leaves out the included angle, the ground and the wire diameter, so 90,
      // average and 2 are the defaults. The numbers are taken as JSON spells them, so CSV must
      // write them with the same digits.
      std::string expected = design["frequency_mhz"].dump() + ",30,90,average,2," +
                             row["simulated_mhz"].dump() + "," + row["feed_resistance_ohm"].dump() +
                             "," + row["feed_reactance_ohm"].dump();
      EXPECT_TRUE(line.starts_with(expected)) << line << "\n" << expected;
    }
    // The design's row is its middle frequency's.
    EXPECT_EQ(design["feed_resistance_ohm"], design["frequency_table"][1]["feed_resistance_ohm"]);
    char r[32];
    // The report shows the resistance to two decimals, so the figure is rounded in the same way
    // before it is looked for.
    std::snprintf(r, sizeof r, "%.2f", design["feed_resistance_ohm"].get<double>());
    EXPECT_NE(report.finished.out.find(r), std::string::npos) << r;
  }
  // Eighteen lines for each of the two designs and one more, 37 in all; a row added to the report
  // changes this count.
  EXPECT_EQ(std::count(report.finished.out.begin(), report.finished.out.end(), '\n'), 2 * 18 + 1);
}

}  // namespace
