// NURIK's design: a J-pole of 300-ohm twin-lead from its frequency, all lengths in inches, as
// computed and inside a PVC tube; or the frequency that gives none.
#pragma once

#include <string_view>
#include <variant>

namespace nurik {

struct JPoleAnswers {
  float frequency = 0;  // MHz
};

enum class JPoleAnswer { Frequency };
// A frequency of 0 has no wavelength, and one near 0 one too long for a float.
enum class JPoleFault { NoDimensions };

struct JPoleRefusal {
  JPoleAnswer answer;
  JPoleFault fault;
  bool operator==(const JPoleRefusal&) const = default;
};

// Each refusal in plain words, for the command line (the question only sounds the bell).
struct RefusalReason {
  JPoleAnswer answer;
  JPoleFault fault;
  std::string_view reason;
};
inline constexpr RefusalReason refusalReasons[] = {
    {JPoleAnswer::Frequency, JPoleFault::NoDimensions, "gives the J-pole no dimensions"},
};
std::string_view reasonFor(const JPoleRefusal& refusal);

// One row of the table.
struct JPoleDimensions {
  float wavelength = 0;   // W
  float quarterWave = 0;  // Q, the matching section
  float radiator = 0;     // R
  float tapDistance = 0;  // T
  float gap = 0;          // G
};

// Every figure that the page, CSV and JSON show.
struct JPoleDesign {
  float frequency = 0;  // MHz
  JPoleDimensions computed;
  // The same antenna inside a PVC tube: the section, radiator and tap shortened; the gap kept.
  JPoleDimensions inPvc;
};

std::variant<JPoleDesign, JPoleRefusal> designJPole(const JPoleAnswers& answers);

}  // namespace nurik
