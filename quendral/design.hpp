// QUENDRAL's design record and tables. Every field starts at zero; the main-menu return
// resets them all by assigning a fresh value.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace quendral {

enum class UnitSystem { Metric, English };

// Numbered as on the screen.
enum class MountingType { None = 0, InsulatedThru = 1, InsulatedFrom = 2, NotInsulated = 3 };

struct YagiDesign {
  float frequency = 0;     // MHz, as entered
  float wavelength = 0;    // m
  float wavelengthMm = 0;  // mm
  float elementCount = 0;  // reflector, driven element and directors, as entered
  UnitSystem unitSystem = UnitSystem::Metric;
  float elementDiameterMm = 0;
  float boomDiameterMm = 0;
  float radiusRatio = 0;  // element radius / wavelength
  MountingType mounting = MountingType::None;
  float boomRatio = 0;  // boom diameter / wavelength (mountings 1 and 3)
  float boomCorrectionMm = 0;
  float reflectorLengthMm = 0;
  float dipoleLengthMm = 0;
  float boomLengthMm = 0;
  float boomWavelengths = 0;
  float gainDbd = 0;
  float horizontalBeamWidth = 0;
  float verticalBeamWidth = 0;
  float bushingThicknessMm = 0;
};

// One row per element, 1 to 48: 1 the reflector, 2 the driven element, 3 to 48 directors
// 1 to 46.
struct ElementRow {
  float curveValue = 0;  // wavelengths
  float lengthMm = 0;
  float spacingMm = 0;  // to the next element
};

struct ElementTable {
  static constexpr int maxElements = 48;
  std::array<ElementRow, maxElements + 1> rows{};  // indexed by element number; 0 unused

  ElementRow& operator[](int element) { return rows[static_cast<size_t>(element)]; }
  const ElementRow& operator[](int element) const { return rows[static_cast<size_t>(element)]; }
};

struct Band {
  float centre;     // MHz
  float low, high;  // report range, MHz, ends included
  std::string_view reportName;
  std::string_view limitLabel;  // row label on the boom-too-large screen
};

inline constexpr std::array<Band, 7> BandTable = {{
    {50, 50, 54, "   6 M    BAND", "       50 Mhz           6 Meters       "},
    {144, 144, 148, "   2 M    Band", "      144 Mhz           2 Meters       "},
    {222, 222, 225, "   1.25 M Band", "      222 Mhz           1.25 Meters    "},
    {432, 420, 450, "  70 CM   Band", "      432 Mhz          70 cm           "},
    {903, 902, 928, "  33 CM   Band", "      903 Mhz          33 cm           "},
    {1296, 1240, 1300, "  23 CM   Band", "     1296 Mhz          23 cm           "},
    {2304, 2300, 2310, "  13 CM   Band", "     2304 MHZ          13 CM           "},
}};

// What each mounting shows: its line on the design screen, its note on the criteria screen
// (blank rows included) and its line in the report.
struct MountingText {
  MountingType mounting;
  std::string_view choiceLine;
  std::span<const std::string_view> criteriaNote;
  std::string_view reportLine;
};

inline constexpr std::string_view insulatedThruNote[] = {
    "", "", "           ***  Elements are to be INSULATED THRU the Boom ***"};
inline constexpr std::string_view insulatedFromNote[] = {
    "      *** Elements to be INSULATED FROM the boom by a boom diameter ***",
    "",
    "",
    "",
    "     NOTE: When an element is spaced at least one boom diameter",
    "           away from the boom there will be little effect on its ",
    "           electrical length - no boom correction necessary.",
};
inline constexpr std::string_view notInsulatedNote[] = {
    "", "", "            ***  Elements are NOT INSULATED from the Boom ***"};

// In the order of the screen, mounting 1 first.
inline constexpr std::array<MountingText, 3> MountingTable = {{
    {MountingType::InsulatedThru, "                      1.  INSULATED THRU the boom",
     insulatedThruNote, "                  *** Elements are INSULATED THRU the boom ***"},
    {MountingType::InsulatedFrom, "                      2.  INSULATED FROM the Boom",
     insulatedFromNote, "     *** Elements to be INSULATED FROM the boom by a boom diameter ***"},
    {MountingType::NotInsulated, "                      3.  NOT INSULATED from the boom",
     notInsulatedNote, "                *** Elements are NOT INSULATED from the boom ***"},
}};

inline const MountingText& mountingText(MountingType mounting) {
  for (const MountingText& text : MountingTable)
    if (text.mounting == mounting) return text;
  return MountingTable[1];  // an unset mounting counts as mounting 2, as an unlisted answer does
}

// Program constants.
inline constexpr float mmPerInch = 25.4f;
inline constexpr float inchesPerMm = 0.03937f;  // not 1 / 25.4: the report's inch columns use it
inline constexpr double speedOfLight = 299.792458;    // m/us: wavelength in m = c / MHz
inline constexpr double speedOfLightMm = 299792.458;  // wavelength in mm = c / MHz

// Everything a run computes or asks for; the main-menu return assigns a fresh value.
struct RunValues {
  YagiDesign design;
  ElementTable elements;
};

}  // namespace quendral
