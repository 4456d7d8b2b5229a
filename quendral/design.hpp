// QUENDRAL's design record and tables, and the answers a Yagi design is made from. Every
// field starts at zero; the main-menu return resets them all by assigning a fresh value.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quendral {

enum class UnitSystem { Metric, English };

// Numbered as on the screen.
enum class MountingType { None = 0, InsulatedThru = 1, InsulatedFrom = 2, NotInsulated = 3 };

// Mounting 1's shoulder bushing, asked after the element lengths in a unit of its own.
struct BushingAnswer {
  UnitSystem units = UnitSystem::Metric;
  float thickness = 0;  // in the unit's unit, as answered
};

// What the design questions (or the options of the command line) answer, in their order.
struct YagiAnswers {
  float frequency = 0;  // MHz
  float elementCount = 0;
  UnitSystem units = UnitSystem::Metric;
  float elementDiameter = 0;  // in the unit system's unit
  float boomDiameter = 0;
  MountingType mounting = MountingType::None;
  std::optional<BushingAnswer> bushing;  // none until the protrusion page asks for it
};

struct Band {
  float centre;     // MHz
  float low, high;  // report range, MHz, ends included
  std::string_view reportName;
  std::string_view limitLabel;  // row label on the boom-too-large screen
  std::string_view code;        // as a script names it: "2m"
};

inline constexpr std::array<Band, 7> BandTable = {{
    {50, 50, 54, "   6 M    BAND", "       50 Mhz           6 Meters       ", "6m"},
    {144, 144, 148, "   2 M    Band", "      144 Mhz           2 Meters       ", "2m"},
    {222, 222, 225, "   1.25 M Band", "      222 Mhz           1.25 Meters    ", "1.25m"},
    {432, 420, 450, "  70 CM   Band", "      432 Mhz          70 cm           ", "70cm"},
    {903, 902, 928, "  33 CM   Band", "      903 Mhz          33 cm           ", "33cm"},
    {1296, 1240, 1300, "  23 CM   Band", "     1296 Mhz          23 cm           ", "23cm"},
    {2304, 2300, 2310, "  13 CM   Band", "     2304 MHZ          13 CM           ", "13cm"},
}};

// The band's report name with its blanks collapsed, as data gives it: "2 M Band".
inline std::string bandName(const Band& band) {
  std::string name;
  for (char c : band.reportName)
    if (c != ' ' || (!name.empty() && name.back() != ' ')) name += c;
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The figures of the design-details page beyond the record's own.
struct DesignFigures {
  float horizontalStackingM;
  float verticalStackingM;
  float bandwidthMhz;
  float toleranceMm;
  float toleranceIn;
  float wavelengthMmShown;
  float wavelengthInShown;
  float boomLengthShownMm;  // the boom wavelengths back in mm
};

// Length sticking out of each shoulder bushing, for mounting 1.
struct Protrusion {
  float mm;
  float inches;
};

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
  BushingAnswer bushing;       // as answered, for the protrusion page
  const Band* band = nullptr;  // the band whose report range holds the frequency, if any
  DesignFigures details{};
  float fabricationLengthMm = 0;  // the last element's position and the boom margin
};

// One row per element, 1 to 48: 1 the reflector, 2 the driven element, 3 to 48 directors
// 1 to 46.
struct ElementRow {
  float curveValue = 0;     // wavelengths
  float lengthMm = 0;       // the directors'; the record holds the reflector's and dipole's
  float spacingMm = 0;      // to the next element
  float positionMm = 0;     // from the reflector end of the boom
  Protrusion protrusion{};  // past each shoulder bushing (of no thickness when none is given)
};

struct ElementTable {
  static constexpr int maxElements = 48;
  std::array<ElementRow, maxElements + 1> rows{};  // indexed by element number; 0 unused

  ElementRow& operator[](int element) { return rows[static_cast<size_t>(element)]; }
  const ElementRow& operator[](int element) const { return rows[static_cast<size_t>(element)]; }
};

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

// A whole design, every figure of it, as designYagi() works it out; the screens keep the
// design as far as their questions have gone. The main-menu return assigns a fresh value.
struct RunValues {
  YagiDesign design;
  ElementTable elements;
};

}  // namespace quendral
