#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <variant>

#include "console/cli/design_output.hpp"
#include "console/format/format.hpp"
#include "console/printer/channel.hpp"
#include "console/screen/text_target.hpp"
#include "quendral/yagi/report_pages.hpp"
#include "tests/quendral/yagi/yagi_fixture.hpp"

namespace quendral {
namespace {

const char* const reportMasks[] = {"#####.##", "####.##", "###.###", "##.##", "###.##", ".##", "#"};

// The report's figures are floats, which console::masked works out in whole numbers: the
// same text as from their decimal text, to the last bit and at every edge.
TEST(ReportMasks, AsConsoleMaskedShowsThem) {
  const float figures[] = {
      0,       -0.0f,    0.005f, 0.015f,     0.025f,   0.125f,       0.0049999f,   -0.005f, -0.004f,
      0.5f,    0.995f,   9.995f, 99.995f,    999.995f, 9999.995f,    99999.99f,    12.345f, 1.0005f,
      693.96f, 1487.16f, -1.5f,  103478.23f, 1e7f,     1.6777215e7f, 1.6777216e7f, 5e12f,   1e13f,
      1.7e13f, 1e30f,    1e-30f, 1e-45f};
  using limits = std::numeric_limits<float>;
  const float extremes[] = {limits::max(),
                            -limits::max(),
                            limits::denorm_min(),
                            limits::infinity(),
                            -limits::infinity(),
                            limits::quiet_NaN(),
                            std::nextafter(0.125f, 1.0f),
                            std::nextafter(0.125f, 0.0f),
                            std::nextafter(2.5f, 0.0f)};
  for (const char* mask : reportMasks) {
    for (float v : figures)
      EXPECT_EQ(console::masked(mask, v), console::maskedFromDecimalText(mask, v))
          << mask << " " << v;
    for (float v : extremes)
      EXPECT_EQ(console::masked(mask, v), console::maskedFromDecimalText(mask, v))
          << mask << " " << v;
  }

  // Every kind of float, and figures of a design's size to the last bit.
  std::mt19937 random(2026);
  for (int i = 0; i < 100'000; ++i) {
    uint32_t bits = random();
    float any;
    std::memcpy(&any, &bits, sizeof any);
    float figure = static_cast<float>(random() % 200'000'000) / 1e4f - 1e4f;
    for (const char* mask : reportMasks) {
      ASSERT_EQ(console::masked(mask, any), console::maskedFromDecimalText(mask, any))
          << mask << " " << any;
      ASSERT_EQ(console::masked(mask, figure), console::maskedFromDecimalText(mask, figure))
          << mask << " " << figure;
    }
  }
}

// What channel 1 sends a printer for the same print statements, less its CRs and form feeds.
struct Printer {
  console::Screen screen;
  console::Channel channel{screen};
  std::string paper;
  Printer() {
    channel.setPortFactory(
        [this](std::string_view) { return std::make_unique<console::PaperPort>(paper); });
    channel.open("LPT1:");
  }
  std::string lines() {
    channel.endPrintout();
    return console::printoutLines(paper);
  }
};

// Each statement through the printed lines' own print(), as a print target, and on the
// printer: the same lines. The printed lines are written as a sweep writes them, each report
// into the room that the one before left.
template <class Statement>
void expectAsPrinted(Statement statement) {
  console::TextTarget own, general;
  own.print(std::string(5000, 'x'));
  own.clear();
  Printer printer;
  statement(own);
  statement(static_cast<console::PrintTarget&>(general));
  statement(static_cast<console::PrintTarget&>(printer.channel));
  std::string printed = printer.lines();
  EXPECT_EQ(own.text(), printed);
  EXPECT_EQ(general.text(), printed);
}

TEST(PrintedLines, PlaceItemsAsThePrinterDoes) {
  using console::keepLine, console::tab, console::zone;
  const std::string eighty(80, 'x');
  expectAsPrinted([](auto& out) { out.print("a", tab(30), "b", tab(10), "c", tab(0), "d"); });
  expectAsPrinted([](auto& out) { out.print("a", zone, "b", zone, 1.5f, zone, zone, zone, "e"); });
  expectAsPrinted([&](auto& out) {
    out.print(eighty);  // to the last column, then on to the next line
    out.print("y", eighty, "z");
    out.print(eighty + eighty + "w");
  });
  expectAsPrinted([](auto& out) {
    out.print("kept ", keepLine);
    out.print(std::string(70, '-'), "x", 12.0f, -0.25f, 1e30f, 47.0f, 48.0f, 49.0f);
    out.print(tab(75), "%123456789012");
  });
  // Other than ASCII: a character is a column, a byte that is no UTF-8 a "?".
  expectAsPrinted([](auto& out) {
    out.print(std::string(60, ' '), "\u00e9\u00e8\u2500\u2500 \xff\xfe", tab(79), "\u00e9\u00e9");
    out.print(std::string(79, ' '), "\u00e9\u00e9");
  });
}

// The report of the command line is the printer's hard copy of the report, page for page.
TEST(PrintedLines, TheReportIsTheHardCopy) {
  auto answers = [](float frequency, float count, float elementMm, float boomMm, MountingType m,
                    UnitSystem bushingUnits, float bushing) {
    YagiAnswers a = answersAt(frequency, count, elementMm, boomMm, m);
    if (m == MountingType::InsulatedThru) a.bushing = BushingAnswer{bushingUnits, bushing};
    return a;
  };
  using M = MountingType;
  using U = UnitSystem;
  const YagiAnswers designs[] = {
      answers(432, 10, 4, 20, M::NotInsulated, U::Metric, 0),
      answers(144.5f, 30, 6, 25, M::InsulatedThru, U::Metric, 3),
      answers(1296, 25, 3.175f, 12.7f, M::InsulatedThru, U::English, 0.125f),
      answers(470, 12, 4, 15, M::InsulatedFrom, U::Metric, 0),
      answers(50, 48, 4, 20, M::InsulatedFrom, U::Metric, 0),     // figures past their masks
      answers(3e38f, 10, 4, 20, M::InsulatedFrom, U::Metric, 0),  // and past their columns
      answers(1e-30f, 10, 4, 20, M::InsulatedThru, U::Metric, 1e30f),
      answers(432, 2, 4, 20, M::InsulatedThru, U::English, 1e-30f),
  };
  const ReportStamp stamp{"12-23-2026", "14:05:09"};
  for (const YagiAnswers& a : designs) {
    SCOPED_TRACE(a.frequency);
    YagiOutcome design = designYagi(a, shippedCurve());
    ASSERT_TRUE(std::holds_alternative<RunValues>(design));
    const RunValues& run = std::get<RunValues>(design);
    console::TextTarget own, general;
    Printer printer;
    PrintedReport(own, run, stamp);
    PrintedReport(static_cast<console::PrintTarget&>(general), run, stamp);
    PrintedReport(static_cast<console::PrintTarget&>(printer.channel), run, stamp);
    std::string printed = printer.lines();
    EXPECT_GT(printed.size(), 1500u);
    EXPECT_EQ(own.text(), printed);
    EXPECT_EQ(general.text(), printed);
  }
}

}  // namespace
}  // namespace quendral
