// The nine wire arrays of the main menu, each a description drawn by WireArrayScreen.
#include "tavik/designs/designs.hpp"
#include "tavik/designs/wire_array.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Menu 0.
constexpr std::string_view zeppDrawing[] = {
    "   o────────<A>────────┐ ┌────────<A>────────o",
    "                      feed",
};
// A is one side of the antenna, not its whole span: the drawing shows it on both sides of the
// feed, and the sheet in wire_sheets.cpp lists two pieces. The fields go by position: label,
// figure, factor.
constexpr Length zeppLengths[] = {{" Dimensions: A = ", 984, 0.64}};
constexpr std::string_view zeppNotes[] = {""};
// The drawings differ in row count, 2 here and 6 in the next, yet fill the same field, so a
// description refers to its tables and does not hold them. They have to outlive it, as constants
// at namespace scope do. The last two fields are empty because this array has no continuation
// title and no continuation notes.
constexpr WireArray extendedDoubleZepp{
    " Extended Double Zepp Design", 2, zeppDrawing, zeppLengths, zeppNotes, {}, {}};

// Menu 1.
constexpr std::string_view threeHalfWavesDrawing[] = {"", "", "", "", "", ""};
// B and C share the figure 234, half of A's 468. In C's row the factor 1 has to be written out,
// since the two texts after it are reached only by position.
constexpr Length threeHalfWavesLengths[] = {
    {" Dimensions:  A = ", 468},
    {"              B = ", 234},
    {"              C = ", 234, 1, " ft  <", " <see below>"},
};
// The 1/2 wavelength counts both conductors: 1/4 down one, across the short, and 1/4 up the other.
// Electrical length allows for the velocity factor, so a piece of twinlead is physically shorter
// than the same fraction of a free-space wave.
constexpr std::string_view threeHalfWavesNotes[] = {
    "",
    " Phasing lines: Lines are electrical 1/4 wavelength of twinlead shorted",
    "                at the bottom end for a total length of 1/2 wavelength.",
};
constexpr std::string_view threeHalfWavesContinuation[] = {""};
constexpr WireArray threeHalfWaves{" Three Half Waves in Phase Design",
                                   1,
                                   threeHalfWavesDrawing,
                                   threeHalfWavesLengths,
                                   threeHalfWavesNotes,
                                   " Three Half Waves cont.",
                                   threeHalfWavesContinuation};

// Menu 2.
constexpr std::string_view lazyHDrawing[] = {"", "", "", "", "", "", "", "", ""};
// A is half of one dipole, so the pair takes four pieces. On the cutting sheet B is both the
// length of the phasing line and the distance between the dipoles.
constexpr Length lazyHLengths[] = {
    {" Dimensions: A = ", 413},
    {"             B = ", 119, 1, " ft  <", " <see below>"},
};
constexpr std::string_view lazyHNotes[] = {
    "",
    " Phasing line: electrical 1/8 wavelength twinlead with",
    "               a half-twist between dipoles.",
};
constexpr std::string_view lazyHContinuation[] = {""};
constexpr WireArray lazyH{
    " W8JK or Lazy H Design", 0, lazyHDrawing, lazyHLengths, lazyHNotes, " W8JK array cont.",
    lazyHContinuation};

// Menu 3.
constexpr std::string_view zlSpecialDrawing[] = {"", "", "", "", "", "", "", "", "", "", ""};
// A and B are whole elements, tip to tip, unlike the half dipole of the Lazy H. B, the fed one,
// has the larger figure by about 6 %: 475.7 / 447.3 = 1.063.
constexpr Length zlSpecialLengths[] = {
    {" Dimensions : A = ", 447.3},
    {"              B = ", 475.7},
    {"              C = ", 119.3},
};
constexpr std::string_view zlSpecialContinuation[] = {""};
constexpr WireArray zlSpecial{" ZL-Special <HB9CV> Design",
                              0,
                              zlSpecialDrawing,
                              zlSpecialLengths,
                              {},
                              " ZL-Special <HB9CV> cont.",
                              zlSpecialContinuation};

// Menu 4.
constexpr std::string_view bobtailDrawing[] = {"", "", "", "", "", "", "", "", "", ""};
// A is one of two top sections, so the whole top wire is 2A; B is one of three verticals.
constexpr Length bobtailLengths[] = {
    {" Dimensions: A = ", 473},
    {"             B = ", 225},
};
constexpr std::string_view bobtailNotes[] = {
    "             Ends 1 and 2 are insulated from ground.",
    "             Array is fed against a ground and/or radial system.",
};
constexpr std::string_view bobtailContinuation[] = {""};
constexpr WireArray bobtailCurtain{" Bobtail Curtain Design",
                                   0,
                                   bobtailDrawing,
                                   bobtailLengths,
                                   bobtailNotes,
                                   " Bobtail Curtain Design cont.",
                                   bobtailContinuation};

// Menu 5.
constexpr std::string_view bruceDrawing[] = {"", "", "", "", "", "", "", "", "", ""};
constexpr Length bruceLengths[] = {
    {" Dimensions: A = ", 234},
    {"             B = ", 234},
};
constexpr std::string_view bruceNotes[] = {"             Array may be extended on both ends."};
constexpr std::string_view bruceContinuation[] = {""};
constexpr WireArray bruceArray{" Bruce Array Design", 0,          bruceDrawing,
                               bruceLengths,          bruceNotes, " Bruce Array cont.",
                               bruceContinuation};

// Menu 6.
constexpr std::string_view sterbaDrawing[] = {"", "", "", "", "", "", "", "", "", "", ""};
constexpr Length sterbaLengths[] = {
    {" Dimensions: A = ", 234},
    {"             B = ", 468},
    {"             C = ", 468},
};
constexpr std::string_view sterbaContinuation[] = {""};
constexpr WireArray sterbaCurtain{
    " Sterba Curtain Design", 0, sterbaDrawing, sterbaLengths, {}, " Sterba Curtain cont.",
    sterbaContinuation};

// Menu 7.
constexpr std::string_view curtainDrawing[] = {"", "", "", "", "", "", "", "", "", "", ""};
// The second row has a phrase for its label in place of a letter: it is the distance between the
// upper and the lower dipoles, not a wire to cut.
constexpr Length curtainLengths[] = {
    {" Dimensions: A = ", 234},
    {"             Vertical spacing is 1/2 wavelength = ", 468},
};
// A text and not a Length, because the gap is fixed in inches and does not follow the frequency.
// The cutting sheet draws it at the middle value, 2.5 inches.
constexpr std::string_view curtainNotes[] = {
    "             Horizontal spacing <end-to-end> = 2 to 3 inches"};
constexpr std::string_view curtainContinuation[] = {""};
constexpr WireArray dipoleCurtain{" 2 x 2 Dipole Curtain Design",
                                  0,
                                  curtainDrawing,
                                  curtainLengths,
                                  curtainNotes,
                                  " Curtain array cont.",
                                  curtainContinuation};

// Menu 8.
constexpr std::string_view quadDrawing[] = {"", "", "", "", "", "", "", "", "", "", ""};
// A and B are single sides; the cutting sheet multiplies them by 4 for a whole loop. B's figure is
// larger, 262 / 250 = 1.048, which makes the reflector the bigger loop.
constexpr Length quadLengths[] = {
    {" Dimensions : A = ", 250, 1, " ft per side  <"},
    {"              B = ", 262, 1, " ft per side  <"},
    {"    Spacing : ", 984, 0.2},
};
constexpr WireArray twoElementQuad{
    " Two Element Quad Design", 0, quadDrawing, quadLengths, {}, {}, {}};

}  // namespace

// The nine screens differ only in the description they pass, so a change to one array belongs in
// its tables above.
void ExtendedDoubleZeppScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, extendedDoubleZepp);
}
void ThreeHalfWavesScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, threeHalfWaves);
}
void LazyHScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, lazyH);
}
void ZlSpecialScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, zlSpecial);
}
void BobtailCurtainScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, bobtailCurtain);
}
void BruceArrayScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, bruceArray);
}
void SterbaCurtainScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, sterbaCurtain);
}
void DipoleCurtainScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, dipoleCurtain);
}
void TwoElementQuadScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, twoElementQuad);
}

}  // namespace tavik
