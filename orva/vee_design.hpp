// ORVA's design: from the frequency and the height of the feed point to the wire lengths,
// and to the feed-point impedance and VSWR from the height in wavelengths; or the answer
// that gives no design.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>

namespace orva {

struct VeeAnswers {
  float frequency = 0;  // MHz
  float height = 0;     // feet, height of the feed point
};

// The answers in the order they are asked.
enum class VeeAnswer { Frequency, Height };
enum class VeeFault { OutOfRange };

// The range of each answer, as its question takes it (the ends included).
struct AnswerRange {
  VeeAnswer answer;
  float low, high;
};
inline constexpr AnswerRange answerRanges[] = {
    {VeeAnswer::Frequency, 1.8f, 450},
    {VeeAnswer::Height, 1, 1000},
};

struct VeeRefusal {
  VeeAnswer answer;
  VeeFault fault;
  bool operator==(const VeeRefusal&) const = default;
};

// Each refusal in plain words, for the command line (the questions only sound the bell).
struct RefusalReason {
  VeeAnswer answer;
  VeeFault fault;
  std::string_view reason;
};
inline constexpr RefusalReason refusalReasons[] = {
    {VeeAnswer::Frequency, VeeFault::OutOfRange, "is not from 1.8 to 450 MHz"},
    {VeeAnswer::Height, VeeFault::OutOfRange, "is not from 1 to 1000 ft"},
};
std::string_view reasonFor(const VeeRefusal& refusal);

// Every figure that the page, the printout, CSV and JSON show.
struct VeeDesign {
  float frequency = 0;    // MHz
  float height = 0;       // feet
  float totalLength = 0;  // feet, to a tenth
  float totalInches = 0;  // inches, to a tenth
  float legLength = 0;    // feet, half the wire
  float legInches = 0;    // inches
  float wavelength = 0;   // feet
  float impedance = 0;    // ohms
  float vswr = 0;         // to 1
};

// Half a wavelength in feet times MHz: the length constant.
inline constexpr float halfWaveFeetMhz = 492;

// A row covers the ratios from the previous row's bound up to its own, the bound excluded:
// a ratio exactly on a bound belongs to the next-higher row.
struct FeedPointRow {
  float upperBound;  // height / wavelength
  float impedance;   // ohms
  float vswr;
};

inline constexpr std::array<FeedPointRow, 15> FeedPointTable = {{
    {0.05f, 90, 1.8f},
    {0.1f, 45, 1.1f},
    {0.15f, 55, 1.1f},
    {0.2f, 60, 1.2f},
    {0.25f, 70, 1.4f},
    {0.3f, 75, 1.5f},
    {0.35f, 85, 1.7f},
    {0.4f, 80, 1.6f},
    {0.45f, 75, 1.5f},
    {0.5f, 70, 1.4f},
    {0.55f, 65, 1.3f},
    {0.6f, 55, 1.1f},
    {0.65f, 60, 1.2f},
    {0.7f, 65, 1.3f},
    {std::numeric_limits<float>::infinity(), 70, 1.4f},
}};

const FeedPointRow& feedPointFor(float heightRatio);

// What is wrong with one answer on its own, as its question refuses it before the next is
// asked; nothing when it is in range.
std::optional<VeeFault> faultIn(VeeAnswer answer, float value);

// The design, or the first answer (in the order asked) that gives none.
std::variant<VeeDesign, VeeRefusal> designVee(const VeeAnswers& answers);

}  // namespace orva
