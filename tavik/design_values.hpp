// What every Tavik design is made of: the answers its questions take, the refusal of one of
// them, a length in feet and metres, and the checks of a design frequency.
#pragma once

#include <optional>
#include <variant>

namespace tavik {

// Every answer a Tavik question takes.
enum class Answer {
  DesignFrequency,   // MHz
  LowestFrequency,   // MHz, the bottom of the log-periodic's band
  HighestFrequency,  // MHz, its top
  WaveAngle,         // degrees
  Latitude,          // degrees, north positive
  Longitude,         // degrees, west positive
  DayNumber,         // of the year
  LoadImpedance,     // ohms
  SourceImpedance,   // ohms
  SolarFlux,
  SunspotNumber,
  Inductance,         // microhenries
  Capacitance,        // picofarads
  ResonantFrequency,  // kilohertz
  LineImpedance,      // ohms
  VelocityFactor,
};

// What is wrong with an answer. An answer that is not a number fails the first check of its
// question.
enum class Fault {
  AboveLimit,   // above what its question takes
  BelowLimit,   // below what its question takes
  NoRoomAbove,  // a lowest frequency with no number between it and 30 MHz for the highest
  TooSmall,     // so near 0 that a figure would leave the range of a double
  TooLarge,     // so large that a figure would leave the range of a double
};

struct Refusal {
  Answer answer;
  Fault fault;
  double bound = 0;  // what the answer must pass, where its message shows it: the lowest frequency
  bool operator==(const Refusal&) const = default;
};

// A design, or the first answer (in the order asked) that gives none.
template <class Design>
using Designed = std::variant<Design, Refusal>;

template <class Design>
std::optional<Refusal> refusalIn(const Designed<Design>& designed) {
  if (const Refusal* refusal = std::get_if<Refusal>(&designed)) return *refusal;
  return std::nullopt;
}

// A length as the pages show it: in feet, and in metres at 3.28 ft to the metre.
struct Dimension {
  double feet;
  double metres;
};
inline Dimension dimensionOf(double feet) {
  return {feet, feet / 3.28};
}

// A design frequency is above 0 and below 30 MHz, and not so near 0 that the longest length
// any design makes of it (984 ft over f) leaves the range of a double. `answer` names the
// question that asks it.
std::optional<Refusal> frequencyRefusal(double mhz, Answer answer = Answer::DesignFrequency);

}  // namespace tavik
