// The design functions on their own: the worked examples' figures, and each refusal with the
// words the screen shows and the reason the command line gives.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "console/format/format.hpp"
#include "tavik/calculators/lcf.hpp"
#include "tavik/calculators/quarter_wave_match.hpp"
#include "tavik/calculators/solar_flux.hpp"
#include "tavik/calculators/sunrise_sunset.hpp"
#include "tavik/calculators/transmission_lines.hpp"
#include "tavik/designs/log_periodic.hpp"
#include "tavik/designs/rhombic.hpp"
#include "tavik/designs/vertical.hpp"
#include "tavik/designs/wire_array.hpp"
#include "tavik/designs/wire_yagi.hpp"
#include "tavik/refusal_words.hpp"

namespace tavik {
namespace {

using console::fixedReal;

// "44.35/13.52": feet and metres as a page shows them.
std::string shown(const Dimension& d, int decimals = 2) {
  return fixedReal(d.feet, 3, decimals) + "/" + fixedReal(d.metres, 3, decimals);
}

// The design, or (a failure) one of no figures.
template <class Design>
Design designed(const Designed<Design>& d) {
  EXPECT_TRUE(std::holds_alternative<Design>(d)) << refusalMessage(std::get<Refusal>(d));
  return std::holds_alternative<Design>(d) ? std::get<Design>(d) : Design{};
}

TEST(WireArrayDesign, LengthsOfEveryArray) {
  using enum WireArrayName;
  struct Case {
    WireArrayName array;
    double frequency;
    std::vector<std::string> lengths;
  };
  const Case cases[] = {
      {ExtendedDoubleZepp, 14.2, {"44.35/13.52"}},
      {ExtendedDoubleZepp, 1.8, {"349.87/106.67"}},
      {ThreeHalfWaves, 7.1, {"65.92/20.10", "32.96/10.05", "32.96/10.05"}},
      {LazyH, 1.8, {"229.44/69.95", "66.11/20.16"}},
      {ZlSpecial, 14.2, {"31.50/9.60", "33.50/10.21", "8.40/2.56"}},
      {BobtailCurtain, 14.2, {"33.31/10.16", "15.85/4.83"}},
      {BruceArray, 14.2, {"16.48/5.02", "16.48/5.02"}},
      {SterbaCurtain, 14.2, {"16.48/5.02", "32.96/10.05", "32.96/10.05"}},
      {DipoleCurtain, 14.2, {"16.48/5.02", "32.96/10.05"}},
      {TwoElementQuad, 21.2, {"11.79/3.60", "12.36/3.77", "9.28/2.83"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.array));
    const WireArrayDesign d = designed(designWireArray(c.array, c.frequency));
    EXPECT_EQ(d.array, c.array);
    EXPECT_EQ(d.frequency, c.frequency);
    EXPECT_EQ(d.wavelength, 300 / c.frequency);
    std::vector<std::string> lengths;
    for (const Dimension& length : d.lengths) lengths.push_back(shown(length));
    EXPECT_EQ(lengths, c.lengths);
  }
}

TEST(DesignFigures, TheOtherAntennas) {
  const LogPeriodicDesign lp = designed(designLogPeriodic({14, 21.45}));
  std::vector<std::string> sides, spacings;
  for (const Dimension& side : lp.elementSides) sides.push_back(shown(side));
  for (const Dimension& spacing : lp.spacings) spacings.push_back(shown(spacing));
  EXPECT_EQ(sides, (std::vector<std::string>{"12.14/3.70", "13.48/4.11", "14.98/4.57", "16.65/5.08",
                                             "18.50/5.64"}));
  EXPECT_EQ(spacings,
            (std::vector<std::string>{"2.70/0.82", "3.00/0.91", "3.33/1.02", "3.70/1.13"}));
  EXPECT_EQ(shown(lp.arrayLength), "12.72/3.88");

  struct Yagi {
    double frequency;
    const char *director, *driven, *reflector, *spacing;
  };
  for (const Yagi& c : {Yagi{14.2, "32.50/9.91", "33.93/10.34", "34.51/10.52", "10.39/3.17"},
                        Yagi{28.4, "16.25/4.95", "16.96/5.17", "17.25/5.26", "5.20/1.58"}}) {
    const WireYagiDesign d = designed(designWireYagi(c.frequency));
    EXPECT_EQ(fixedReal(d.wavelength, 3, 3), c.frequency == 14.2 ? "21.127" : "10.563");
    EXPECT_EQ(shown(d.director), c.director);
    EXPECT_EQ(shown(d.driven), c.driven);
    EXPECT_EQ(shown(d.reflector), c.reflector);
    EXPECT_EQ(shown(d.spacing), c.spacing);
  }

  const RhombicDesign rhombic = designed(designRhombic({14.2, 20}));
  EXPECT_EQ(rhombic.frequency, 14.2);
  EXPECT_EQ(fixedReal(rhombic.legFeet, 3, 3) + "/" + fixedReal(rhombic.legMetres, 3, 3),
            "296.192/90.302");

  struct Vertical {
    double frequency;
    const char *a, *c;
  };
  for (const Vertical& c : {Vertical{14.2, "2.472/0.754", "11.535/3.517"},
                            Vertical{7.1, "4.944/1.507", "23.070/7.034"}}) {
    const VerticalDesign d = designed(designLinearLoadedVertical(c.frequency));
    EXPECT_EQ(shown(d.a, 3), c.a);
    EXPECT_EQ(shown(d.b, 3), c.a);
    EXPECT_EQ(shown(d.c, 3), c.c);
  }
}

TEST(DesignFigures, TheCalculators) {
  const SunriseSunsetDesign sun = designed(designSunriseSunset({40, 75, 172}));
  ASSERT_TRUE(sun.times);
  EXPECT_EQ(sun.times->sunrise, 931);
  EXPECT_EQ(sun.times->sunset, 32);
  // No sunrise is a design too: the page says so.
  EXPECT_FALSE(designed(designSunriseSunset({70, 0, 172})).times);

  const MatchingDesign match = designed(designMatchingSection({50, 75}));
  EXPECT_EQ(match.load, 50);
  EXPECT_EQ(match.source, 75);
  EXPECT_EQ(fixedReal(match.transformer, 4, 2), "61.24");

  const SolarFluxDesign ssn = designed(designSunspotNumber(150));
  EXPECT_EQ(ssn.solarFlux, 150);
  EXPECT_EQ(fixedReal(ssn.sunspotNumber, 3, 2), "104.99");
  const SolarFluxDesign flux = designed(designSolarFlux(100));
  EXPECT_EQ(flux.sunspotNumber, 100);
  EXPECT_EQ(fixedReal(flux.solarFlux, 3, 2), "145.45");

  struct Lcf {
    LcfAnswers answers;
    const char *inductance, *capacitance, *frequency;
  };
  const Lcf lcfCases[] = {
      {{LcfSought::Inductance, 100, 7000}, "5.169448", "100.000000", "7000.000"},
      {{LcfSought::Capacitance, 10, 7000}, "10.000000", "51.694481", "7000.000"},
      {{LcfSought::Frequency, 10, 100}, "10.000000", "100.000000", "5032.921"},
  };
  for (const Lcf& c : lcfCases) {
    const LcfDesign d = designed(designLcf(c.answers));
    EXPECT_EQ(d.sought, c.answers.sought);
    EXPECT_EQ(fixedReal(d.figures.inductance, 6, 6), c.inductance);
    EXPECT_EQ(fixedReal(d.figures.capacitance, 6, 6), c.capacitance);
    EXPECT_EQ(fixedReal(d.figures.frequency, 6, 3), c.frequency);
  }

  const OpenWireDesign line = designed(designOpenWireLine(450));
  std::vector<std::string> spacings;
  for (const WireSpacing& s : line.spacings)
    spacings.push_back(fixedReal(s.inches, 2, 2) + "/" + fixedReal(s.cm, 2, 2));
  EXPECT_EQ(spacings, (std::vector<std::string>{"2.26/5.74", "1.79/4.55", "1.42/3.61", "1.13/2.86",
                                                "0.89/2.27", "0.71/1.80"}));

  for (auto [fraction, length] : {std::pair{WaveFraction::Quarter, "11.434/3.486"},
                                  std::pair{WaveFraction::Half, "22.868/6.972"}}) {
    const ElectricalLengthDesign d = designed(designElectricalLength({fraction, 14.2, 0.66}));
    EXPECT_EQ(fixedReal(d.wavelength.metres, 3, 3), "21.127");
    EXPECT_EQ(shown(d.length, 3), length);
  }
}

// Every refusal: the answer and the fault, the message the screen shows, and words for the
// command line.
TEST(DesignRefusals, AnswerFaultAndWords) {
  using enum Answer;
  using enum Fault;
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const double largest = std::numeric_limits<double>::max();
  auto zepp = [](double f) {
    return refusalIn(designWireArray(WireArrayName::ExtendedDoubleZepp, f));
  };
  auto lcf = [](LcfSought sought, double first, double second) {
    return refusalIn(designLcf({sought, first, second}));
  };
  struct Case {
    const char* what;
    std::optional<Refusal> refusal;
    Refusal expected;
    const char* message;
  };
  const Case cases[] = {
      {"frequency 30", zepp(30), {DesignFrequency, AboveLimit}, " Entry error!  Must be < 30"},
      {"frequency 45", zepp(45), {DesignFrequency, AboveLimit}, " Entry error!  Must be < 30"},
      {"frequency not a number",
       zepp(nan),
       {DesignFrequency, AboveLimit},
       " Entry error!  Must be < 30"},
      {"frequency 0", zepp(0), {DesignFrequency, BelowLimit}, " Entry error!  Must be > 0"},
      {"frequency -7", zepp(-7), {DesignFrequency, BelowLimit}, " Entry error!  Must be > 0"},
      {"frequency 1e-306", zepp(1e-306), {DesignFrequency, TooSmall}, " Entry error!  Too small"},
      {"frequency 1e-320", zepp(1e-320), {DesignFrequency, TooSmall}, " Entry error!  Too small"},
      {"yagi 30",
       refusalIn(designWireYagi(30)),
       {DesignFrequency, AboveLimit},
       " Entry error!  Must be < 30"},
      {"vertical 0",
       refusalIn(designLinearLoadedVertical(0)),
       {DesignFrequency, BelowLimit},
       " Entry error!  Must be > 0"},
      {"lowest 30",
       refusalIn(designLogPeriodic({30, 29})),
       {LowestFrequency, AboveLimit},
       " Entry error!  Must be < 30"},
      {"lowest 0",
       refusalIn(designLogPeriodic({0, 29})),
       {LowestFrequency, BelowLimit},
       " Entry error!  Must be > 0"},
      {"lowest 1e-307",
       refusalIn(designLogPeriodic({1e-307, 29})),
       {LowestFrequency, TooSmall},
       " Entry error!  Too small"},
      {"lowest just below 30",
       refusalIn(designLogPeriodic({29.999999999999996, 29.999999999999998})),
       {LowestFrequency, NoRoomAbove},
       " Entry error!  Must be < 30"},
      {"highest 30",
       refusalIn(designLogPeriodic({14, 30})),
       {HighestFrequency, AboveLimit},
       " Entry error!  Must be < 30"},
      {"highest at the lowest",
       refusalIn(designLogPeriodic({14, 14})),
       {HighestFrequency, BelowLimit, 14},
       " Entry error!  Must be > 14.00"},
      {"highest below the lowest",
       refusalIn(designLogPeriodic({7.125, 3.5})),
       {HighestFrequency, BelowLimit, 7.125},
       " Entry error!  Must be > 7.13"},
      {"rhombic frequency 30",
       refusalIn(designRhombic({30, 20})),
       {DesignFrequency, AboveLimit},
       " Entry error!  Must be < 30"},
      {"wave angle 0",
       refusalIn(designRhombic({14.2, 0})),
       {WaveAngle, BelowLimit},
       " Entry error!  Must be > 0"},
      {"wave angle 90.5",
       refusalIn(designRhombic({14.2, 90.5})),
       {WaveAngle, AboveLimit},
       " Entry error!  Must be <= 90"},
      // The sine's square underflows, or the leg overflows.
      {"wave angle 1e-200",
       refusalIn(designRhombic({14.2, 1e-200})),
       {WaveAngle, TooSmall},
       " Entry error!  Too small"},
      {"wave angle 1e-152",
       refusalIn(designRhombic({14.2, 1e-152})),
       {WaveAngle, TooSmall},
       " Entry error!  Too small"},
      {"latitude 90.5",
       refusalIn(designSunriseSunset({90.5, 75, 172})),
       {Latitude, AboveLimit},
       " Entry error!  Must be <= 90"},
      {"latitude -91",
       refusalIn(designSunriseSunset({-91, 75, 172})),
       {Latitude, BelowLimit},
       " Entry error!  Must be > -90"},
      {"longitude 181",
       refusalIn(designSunriseSunset({40, 181, 172})),
       {Longitude, AboveLimit},
       " Entry error!  Must be <= 180"},
      {"longitude -181",
       refusalIn(designSunriseSunset({40, -181, 172})),
       {Longitude, BelowLimit},
       " Entry error!  Must be > -180"},
      {"day 366",
       refusalIn(designSunriseSunset({40, 75, 366})),
       {DayNumber, AboveLimit},
       " Entry error!  Must be <= 365"},
      {"day 0",
       refusalIn(designSunriseSunset({40, 75, 0})),
       {DayNumber, BelowLimit},
       " Entry error!  Must be >= 1"},
      {"load -50",
       refusalIn(designMatchingSection({-50, 75})),
       {LoadImpedance, BelowLimit},
       " Entry error!  Must be > 0"},
      {"source 0",
       refusalIn(designMatchingSection({1e300, 0})),
       {SourceImpedance, BelowLimit},
       " Entry error!  Must be > 0"},
      {"section beyond a double",
       refusalIn(designMatchingSection({1e300, 1e300})),
       {SourceImpedance, TooLarge},
       " Entry error!  Too large"},
      {"solar flux 64.9",
       refusalIn(designSunspotNumber(64.9)),
       {SolarFlux, BelowLimit},
       " Entry error!  Must be >= 65"},
      {"sunspot number -1",
       refusalIn(designSolarFlux(-1)),
       {SunspotNumber, BelowLimit},
       " Entry error!  Must be >= 1"},
      {"sunspot number 1e200",
       refusalIn(designSolarFlux(1e200)),
       {SunspotNumber, TooLarge},
       " Entry error!  Too large"},
      {"L 0",
       lcf(LcfSought::Frequency, 0, 100),
       {Inductance, BelowLimit},
       " Entry error!  Must be > 0"},
      {"C -5",
       lcf(LcfSought::Frequency, 0.000001, -5),
       {Capacitance, BelowLimit},
       " Entry error!  Must be > 0"},
      {"F 0",
       lcf(LcfSought::Capacitance, 10, 0),
       {ResonantFrequency, BelowLimit},
       " Entry error!  Must be > 0"},
      {"C 1e-300 first",
       lcf(LcfSought::Inductance, 1e-300, 7000),
       {Capacitance, TooSmall},
       " Entry error!  Too small"},
      {"F 1e306 second",
       lcf(LcfSought::Inductance, 100, 1e306),
       {ResonantFrequency, TooLarge},
       " Entry error!  Too large"},
      {"F 1e-200 second",
       lcf(LcfSought::Inductance, 100, 1e-200),
       {ResonantFrequency, TooSmall},
       " Entry error!  Too small"},
      {"L 1e-303 first",
       lcf(LcfSought::Capacitance, 1e-303, 7000),
       {Inductance, TooSmall},
       " Entry error!  Too small"},
      {"C 1e-200 second",
       lcf(LcfSought::Frequency, 1e-290, 1e-200),
       {Capacitance, TooSmall},
       " Entry error!  Too small"},
      // L x C underflows into the subnormal numbers.
      {"C 1 with L 1e-300",
       lcf(LcfSought::Frequency, 1e-300, 1),
       {Capacitance, TooSmall},
       " Entry error!  Too small"},
      {"C largest first",
       lcf(LcfSought::Inductance, largest, 7000),
       {Capacitance, TooLarge},
       " Entry error!  Too large"},
      {"L largest first",
       lcf(LcfSought::Frequency, largest, 100),
       {Inductance, TooLarge},
       " Entry error!  Too large"},
      {"line 0 ohms",
       refusalIn(designOpenWireLine(0)),
       {LineImpedance, BelowLimit},
       " Entry error!  Must be > 0"},
      {"line 84300 ohms",
       refusalIn(designOpenWireLine(84300)),
       {LineImpedance, TooLarge},
       " Entry error!  Too large"},
      {"velocity factor 1.01",
       refusalIn(designElectricalLength({WaveFraction::Quarter, 14.2, 1.01})),
       {VelocityFactor, AboveLimit},
       " Entry error!  Must be <= 1.0"},
      {"velocity factor 0.09",
       refusalIn(designElectricalLength({WaveFraction::Half, 14.2, 0.09})),
       {VelocityFactor, BelowLimit},
       " Entry error!  Must be >= 0.1"},
      {"line frequency 1e-307",
       refusalIn(designElectricalLength({WaveFraction::Half, 1e-307, 0.66})),
       {DesignFrequency, TooSmall},
       " Entry error!  Too small"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.refusal);
    EXPECT_EQ(*c.refusal, c.expected);
    EXPECT_EQ(refusalMessage(*c.refusal), c.message);
    ASSERT_NE(wordsFor(*c.refusal), nullptr);
    EXPECT_FALSE(refusalReason(*c.refusal).empty());
  }
}

// The answers at the edges of what the questions take give designs.
TEST(DesignRefusals, TheLimitsThemselvesAreTaken) {
  const std::optional<Refusal> taken[] = {
      refusalIn(designWireArray(WireArrayName::TwoElementQuad, 29.999)),
      refusalIn(designWireArray(WireArrayName::TwoElementQuad, 1e-300)),
      refusalIn(designLogPeriodic({29.999999999999993, 29.999999999999996})),
      refusalIn(designRhombic({14.2, 90})),
      refusalIn(designSunriseSunset({90, 180, 365})),
      refusalIn(designSunriseSunset({-90, -180, 0.001})),
      refusalIn(designSolarFlux(1)),
      refusalIn(designSunspotNumber(65)),
      refusalIn(designLcf({LcfSought::Inductance, 1.7976931348623155e308, 7000})),
      refusalIn(designOpenWireLine(84000)),
      refusalIn(designElectricalLength({WaveFraction::Quarter, 14.2, 0.1})),
      refusalIn(designElectricalLength({WaveFraction::Quarter, 14.2, 1.0})),
  };
  for (size_t i = 0; i < std::size(taken); ++i)
    EXPECT_FALSE(taken[i]) << i << ": " << refusalMessage(taken[i].value_or(Refusal{}));
}

// One row of words for each answer and fault, and every row has both kinds of words.
TEST(RefusalWords, OneRowEach) {
  for (size_t i = 0; i < std::size(refusalWordsTable); ++i) {
    const RefusalWords& row = refusalWordsTable[i];
    EXPECT_TRUE(std::string_view(row.shown).starts_with(" Entry error!  ")) << i;
    EXPECT_FALSE(row.reason.empty()) << i;
    EXPECT_EQ(wordsFor({row.answer, row.fault}), &row) << i;
  }
}

}  // namespace
}  // namespace tavik
