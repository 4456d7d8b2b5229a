// What a refused answer says: on the screen, its " Entry error!" message as the page shows it
// (the screen places it, with the tone); on the command line, the reason given after the
// answer.
#pragma once

#include <string>
#include <string_view>

#include "tavik/design_values.hpp"

namespace tavik {

// One row of the wording table: answer and fault together are the key, and the rest is what to
// say. The same refusal is worded twice because the screen shows a complete message, while the
// command line puts the reason after the answer the user gave. The texts are views of string
// literals, which live as long as the program, so refusalReason can hand one out without copying
// it.
struct RefusalWords {
  // The question whose entry was refused; several rows may share it, one for each fault.
  Answer answer;
  // What was wrong with the entry. It is compared together with the answer, so the same fault can
  // be worded differently for another question.
  Fault fault;
  std::string_view shown;  // the refusal's bound follows it, 3:2, where `showsBound`
  // A phrase without subject, capital or full stop, because it continues a sentence: after an
  // answer of 31 comes "must be below 30 MHz".
  std::string_view reason;
  // Off by default, since most limits are fixed and typed into the text. It is needed where the
  // limit depends on an earlier answer.
  bool showsBound = false;
};

// No pair of answer and fault appears twice; wordsFor returns the first match, so a second row for
// a pair would never be used. A pair without a row still gets a message, " Entry error!" on the
// screen and "is refused" on the command line. The highest frequency below its limit is the one
// row that shows the bound: its text ends in "> " so that the number can follow, as in "Must be >
// 7.00". NoRoomAbove shares its screen text with AboveLimit, and the reason alone tells the two
// apart.
inline constexpr RefusalWords refusalWordsTable[] = {
    {Answer::DesignFrequency, Fault::AboveLimit, " Entry error!  Must be < 30",
     "must be below 30 MHz"},
    {Answer::DesignFrequency, Fault::BelowLimit, " Entry error!  Must be > 0",
     "must be above 0 MHz"},
    {Answer::DesignFrequency, Fault::TooSmall, " Entry error!  Too small",
     "is so near 0 MHz that the lengths would not fit a number"},
    {Answer::LowestFrequency, Fault::AboveLimit, " Entry error!  Must be < 30",
     "must be below 30 MHz"},
    {Answer::LowestFrequency, Fault::BelowLimit, " Entry error!  Must be > 0",
     "must be above 0 MHz"},
    {Answer::LowestFrequency, Fault::TooSmall, " Entry error!  Too small",
     "is so near 0 MHz that the lengths would not fit a number"},
    {Answer::LowestFrequency, Fault::NoRoomAbove, " Entry error!  Must be < 30",
     "leaves no frequency between it and 30 MHz for the highest"},
    {Answer::HighestFrequency, Fault::AboveLimit, " Entry error!  Must be < 30",
     "must be below 30 MHz"},
    {Answer::HighestFrequency, Fault::BelowLimit, " Entry error!  Must be > ",
     "must be above the lowest frequency", true},
    {Answer::WaveAngle, Fault::BelowLimit, " Entry error!  Must be > 0", "must be above 0 degrees"},
    {Answer::WaveAngle, Fault::AboveLimit, " Entry error!  Must be <= 90",
     "must be 90 degrees at most"},
    {Answer::WaveAngle, Fault::TooSmall, " Entry error!  Too small",
     "is so near 0 degrees that the lengths would not fit a number"},
    {Answer::Latitude, Fault::AboveLimit, " Entry error!  Must be <= 90",
     "must be 90 degrees at most"},
    {Answer::Latitude, Fault::BelowLimit, " Entry error!  Must be > -90",
     "must be -90 degrees at least"},
    {Answer::Longitude, Fault::AboveLimit, " Entry error!  Must be <= 180",
     "must be 180 degrees at most"},
    {Answer::Longitude, Fault::BelowLimit, " Entry error!  Must be > -180",
     "must be -180 degrees at least"},
    {Answer::DayNumber, Fault::AboveLimit, " Entry error!  Must be <= 365", "must be 365 at most"},
    {Answer::DayNumber, Fault::BelowLimit, " Entry error!  Must be >= 1", "must be above 0"},
    {Answer::LoadImpedance, Fault::BelowLimit, " Entry error!  Must be > 0",
     "must be above 0 ohms"},
    {Answer::SourceImpedance, Fault::BelowLimit, " Entry error!  Must be > 0",
     "must be above 0 ohms"},
    {Answer::SourceImpedance, Fault::TooLarge, " Entry error!  Too large",
     "is so large that the section's impedance would not fit a number"},
    {Answer::SolarFlux, Fault::BelowLimit, " Entry error!  Must be >= 65", "must be 65 at least"},
    {Answer::SunspotNumber, Fault::BelowLimit, " Entry error!  Must be >= 1", "must be 1 at least"},
    {Answer::SunspotNumber, Fault::TooLarge, " Entry error!  Too large",
     "is so large that the solar flux would not fit a number"},
    {Answer::Inductance, Fault::BelowLimit, " Entry error!  Must be > 0", "must be above 0 µH"},
    {Answer::Inductance, Fault::TooSmall, " Entry error!  Too small",
     "is too small for the figures to fit a number"},
    {Answer::Inductance, Fault::TooLarge, " Entry error!  Too large",
     "is too large for the figures to fit a number"},
    {Answer::Capacitance, Fault::BelowLimit, " Entry error!  Must be > 0", "must be above 0 pF"},
    {Answer::Capacitance, Fault::TooSmall, " Entry error!  Too small",
     "is too small for the figures to fit a number"},
    {Answer::Capacitance, Fault::TooLarge, " Entry error!  Too large",
     "is too large for the figures to fit a number"},
    {Answer::ResonantFrequency, Fault::BelowLimit, " Entry error!  Must be > 0",
     "must be above 0 kHz"},
    {Answer::ResonantFrequency, Fault::TooSmall, " Entry error!  Too small",
     "is too small for the figures to fit a number"},
    {Answer::ResonantFrequency, Fault::TooLarge, " Entry error!  Too large",
     "is too large for the figures to fit a number"},
    {Answer::LineImpedance, Fault::BelowLimit, " Entry error!  Must be > 0",
     "must be above 0 ohms"},
    {Answer::LineImpedance, Fault::TooLarge, " Entry error!  Too large",
     "is so large that the spacings would not fit a number"},
    {Answer::VelocityFactor, Fault::AboveLimit, " Entry error!  Must be <= 1.0",
     "must be 1.0 at most"},
    {Answer::VelocityFactor, Fault::BelowLimit, " Entry error!  Must be >= 0.1",
     "must be 0.1 at least"},
};

// The words of a refusal; null for one that no question gives.
const RefusalWords* wordsFor(const Refusal& refusal);

// The message as the screen shows it, the bound written in where it has one.
std::string refusalMessage(const Refusal& refusal);
// The reason in plain words, for the command line.
std::string_view refusalReason(const Refusal& refusal);

}  // namespace tavik
