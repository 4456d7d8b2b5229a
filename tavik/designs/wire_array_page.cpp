/*
 * Prints the wire arrays' pages from constant tables. Each array is one WireArray record holding
 * its title, drawing, dimension labels and texts, and described picks the record by the array's
 * menu position. WireArrayPage combines that record with the computed lengths of a design, pairing
 * labels and lengths by index. WireArrayContinuationPage prints further text that needs no design,
 * and hasContinuationPage tells whether an array has any. A change to the layout or wording is
 * made in the tables, not in the functions.
 */
#include "tavik/designs/wire_array_page.hpp"

#include <span>
#include <string>

#include "tavik/page_frame.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// A dimension line: label, the length in feet, `feetText`, the length in metres, " m>",
// then `after`.
struct DimensionLine {
  // Padded with spaces so that the equals signs of an array's lines stand under each other where
  // the labels are letters.
  std::string_view label;
  // Its closing \"<\" opens the bracket around the metres, so a replacement text has to end with
  // one too.
  std::string_view feetText = " ft  <";
  // Used to point the reader to a note about that length.
  std::string_view after = {};
};

// The record holds views, not copies, so the strings and arrays behind it must outlive it; the
// constants below last as long as the program.
struct WireArray {
  std::string_view title;
  int extraBlankLines;  // between the header and the drawing
  std::span<const std::string_view> drawing;
  // Must follow the order of the design's lengths. A line too many makes WireArrayPage throw; a
  // length too many is silently not printed.
  std::span<const DimensionLine> lines;     // one for each length of the design
  std::span<const std::string_view> notes;  // after the dimension lines; "" is a blank line
  std::string_view continuationTitle;       // none when empty
  std::span<const std::string_view> continuation;
};

// Menu 0.
constexpr std::string_view zeppDrawing[] = {
    "   o────────<A>────────┐ ┌────────<A>────────o",
    "                      feed",
};
// The design has a single length here, the wire on either side of the feed: about 44.98 ft at 14
// MHz, from 984 / 14 x 0.64.
constexpr DimensionLine zeppLines[] = {{" Dimensions: A = "}};
// One empty string prints one blank line, whereas an empty span prints nothing at all.
constexpr std::string_view zeppNotes[] = {""};
// The last two fields stay empty, which is what makes hasContinuationPage answer false for this
// array.
constexpr WireArray extendedDoubleZepp{
    " Extended Double Zepp Design", 2, zeppDrawing, zeppLines, zeppNotes, {}, {}};

// Menu 1.
constexpr std::string_view threeHalfWavesDrawing[] = {
    "  o──────<A>──────┐ ┌──<B>──┐ ┌──<B>──┐ ┌──────<A>──────o",
    "                  │ │       │ │       │ │",
    "                  │ │      feed       │ │",
    "             C => │ │            C => │ │",
    "                  │ │                 │ │",
    "                  └─┘                 └─┘",
};
// A stands for both outer wires and B for each half of the middle one, so three lines cover the
// whole drawing. At 14 MHz A is about 33.43 ft, and B and C are about 16.71 ft each.
constexpr DimensionLine threeHalfWavesLines[] = {
    {" Dimensions:  A = "},
    {"              B = "},
    {"              C = ", " ft  <", " <see below>"},
};
// The half wavelength counts the wire down one side of the stub and back up the other, while C on
// the page is the depth of the stub alone.
constexpr std::string_view threeHalfWavesNotes[] = {
    "",
    " Phasing lines: Lines are electrical 1/4 wavelength of twinlead shorted",
    "                at the bottom end for a total length of 1/2 wavelength.",
};
// The cutting advice agrees with the computed lengths: a dipole for half the frequency is 468 / (f
// / 2) = 936 / f feet, and half of it is the 468 / f of A. The middle dipole, 468 / f feet, is
// twice B.
constexpr std::string_view threeHalfWavesContinuation[] = {
    " For the two outer elements, cut a dipole resonant at one half the design",
    " frequency and use each of its halves as one element. For the middle",
    " element, cut a dipole resonant at the design frequency.",
    " Resonate each phasing line at the design frequency with a grid dip meter.",
    " If the lines are to be rolled up for mechanical stability, roll them up",
    " before they are resonated. They may be anything from twisted #12 wire to",
    " ladder line.",
    " All three elements and both phasing lines must be resonant for the array",
    " to work as intended.",
    "",
    " Feed the center of the middle element with open-wire line and a tuner,",
    " or with a balun and coax.",
};
// The fields are given by position: title, blank lines, drawing, dimension lines, notes, then the
// second page's title and text.
constexpr WireArray threeHalfWaves{" Three Half Waves in Phase Design",
                                   1,
                                   threeHalfWavesDrawing,
                                   threeHalfWavesLines,
                                   threeHalfWavesNotes,
                                   " Three Half Waves cont.",
                                   threeHalfWavesContinuation};

// Menu 2.
constexpr std::string_view lazyHDrawing[] = {
    "    o───────<A>───────┐ ┌───────<A>───────o",
    "                      │ │",
    "                      │ │",
    "                      │ │",
    "                 B => │ │ feed",
    "                      \\ /",
    "                       X",
    "                      / \\",
    "    o───────<A>───────┘ └───────<A>───────o",
};
// A is one half of a dipole, from the middle to a tip, and B the distance between the dipoles.
constexpr DimensionLine lazyHLines[] = {
    {" Dimensions: A = "},
    {"             B = ", " ft  <", " <see below>"},
};
// B is 119 / f feet, about 0.121 of the 984 / f feet of a wavelength, which is the 1/8 named here
// in round figures.
constexpr std::string_view lazyHNotes[] = {
    "",
    " Phasing line: electrical 1/8 wavelength twinlead with",
    "               a half-twist between dipoles.",
};
// The closing empty string leaves a blank line between the text and whatever is written next.
constexpr std::string_view lazyHContinuation[] = {
    " The feed line is connected halfway between the dipoles, on the phasing",
    " line. Use twinlead, or a balun and coax. Mount the array horizontal and",
    " at least 1/2 wavelength above ground.",
    "",
    " With the feed at the center of the phasing line the pattern is",
    " bidirectional. With the feed at one dipole the array becomes directional,",
    " with its main lobe towards the other dipole.",
    " Built of self-supporting material, the array can be turned on a mast as",
    " a small two-element beam.",
    "",
};
// No extra blank lines, as the drawing already takes nine rows; the two-row zepp drawing asks for
// two.
constexpr WireArray lazyH{
    " W8JK or Lazy H Design", 0, lazyHDrawing, lazyHLines, lazyHNotes, " W8JK array cont.",
    lazyHContinuation};

// Menu 3.
constexpr std::string_view zlSpecialDrawing[] = {
    "  ∙   ┌─────────────────<A>─────────────────┐",
    "  ∙   └─────────────────┐ ┌─────────────────┘",
    "  ∙                     │ │",
    "  ∙                     │ │",
    "  ∙                     \\ /                      /\\",
    " <C>                     X                    main lobe",
    "  ∙                     / \\",
    "  ∙                     │ │",
    "  ∙                    ┌┘ └─┐",
    "  ∙   ┌────────────────┘feed└───────────────┐",
    "  ∙   └─────────────────<B>─────────────────┘",
};
// A and B are full tip-to-tip lengths here, unlike the half lengths of the W8JK. A comes first
// although B is the fed element, because the design lists the lengths in that order.
constexpr DimensionLine zlSpecialLines[] = {
    {" Dimensions : A = "},
    {"              B = "},
    {"              C = "},
};
// The 135 degrees follow from the line: 1/8 wavelength delays by 45 degrees, the half twist turns
// the phase by 180, and 180 - 45 = 135.
constexpr std::string_view zlSpecialContinuation[] = {
    " The array is two folded dipoles spaced 1/8 wavelength apart and fed 135",
    " degrees out of phase. The pattern is unidirectional, with a gain of about",
    " 5.5 dBi. Mount the array at least 3/8 wavelength high for a low take-off",
    " angle.",
    "",
    " The dimensions assume 300-ohm twin lead for the elements and open-wire",
    " (air dielectric) line for the phasing line.",
};
// With no notes, the page ends at the third dimension line without a blank line after it.
constexpr WireArray zlSpecial{" ZL-Special <HB9CV> Design",
                              0,
                              zlSpecialDrawing,
                              zlSpecialLines,
                              {},
                              " ZL-Special <HB9CV> cont.",
                              zlSpecialContinuation};

// Menu 4.
constexpr std::string_view bobtailDrawing[] = {
    "  ┌─────────<A>─────────┬─────────<A>─────────┐",
    "  │                     │                     │",
    "  │                     │                     │",
    "  │                     │                     │",
    "  │ <= B                │                     │",
    "  │                     │                     │",
    "  │                     │                     │",
    "  │                     │                     │",
    "  o                     o                     o",
    " <1>                  <feed>                 <2>",
};
// A is printed once for both halves of the top wire, and B once for all three verticals, which are
// equally long.
constexpr DimensionLine bobtailLines[] = {
    {" Dimensions: A = "},
    {"             B = "},
};
// There is no leading blank line: the indent sets these notes directly under the dimension labels.
constexpr std::string_view bobtailNotes[] = {
    "             Ends 1 and 2 are insulated from ground.",
    "             Array is fed against a ground and/or radial system.",
};
// The high-voltage warning stands only in this text, so a caller that leaves out the continuation
// page never shows it. The empty strings around its heading keep it apart from the matching
// advice.
constexpr std::string_view bobtailContinuation[] = {
    " The bobtail curtain is three top-fed 1/4 wave verticals. The top wire acts",
    " as a non-radiating feed system. Gain is typically 5 dB over a 1/4 wave",
    " vertical, with a take-off angle of 25 to 35 degrees over average",
    " ground.",
    "",
    " The feed-point impedance is of the order of 2000 to 3000 ohms.",
    " Radials are not needed for the return currents, but they lower the",
    " take-off angle.",
    " Match with a parallel-tuned L/C network with a low L/C ratio. Start with",
    " a 100 to 150 pF capacitor and work out L from C and the frequency.",
    "",
    " <<<<< WARNING >>>>>",
    "",
    " The lower Ends of vertical sections 1 and 2 are at VERY high voltage points!",
    " EXTREME caution and protective measures must be employed to prevent",
    " personal injury.",
};
// The drawing has ten rows and gets no extra blank lines; the safety text depends on the
// continuation title being set, since that title is what announces a second page.
constexpr WireArray bobtailCurtain{" Bobtail Curtain Design",
                                   0,
                                   bobtailDrawing,
                                   bobtailLines,
                                   bobtailNotes,
                                   " Bobtail Curtain Design cont.",
                                   bobtailContinuation};

// Menu 5.
constexpr std::string_view bruceDrawing[] = {
    "      ┌───────<A>────────┐                  ┌───────<A>────────┐",
    "      │                  │                  │                  │",
    "      │ <= B             │                  │                  │",
    "      │                  │                  │                  │",
    "<∙∙∙  │                  │                  │                  │   ∙∙∙>",
    "      │                  │                  │                  │",
    "      │                  │                  │                  │",
    "      │                  │                  │                  │",
    "      o                  └───────┐  ┌───────┘                  o",
    "                                 feed",
};
// Both lengths come from 234 / f, so the two lines show the same figures, about 16.71 ft at 14
// MHz. They stay separate because the drawing labels them separately.
constexpr DimensionLine bruceLines[] = {
    {" Dimensions: A = "},
    {"             B = "},
};
// The lengths do not change when the array is extended; the design covers just the sections drawn.
constexpr std::string_view bruceNotes[] = {"             Array may be extended on both ends."};
// The half wavelength refers to the lower wires, the same level that the NEC-2 deck takes as the
// array's height.
constexpr std::string_view bruceContinuation[] = {
    " The Bruce array gives a bidirectional pattern, broadside to the array.",
    " It may be extended at both ends for more gain and directivity.",
    " Its lower horizontal portion should be 1/2 wavelength above ground.",
    " The preferred feed is a 1/4 wave matching stub at the center of the",
    " lower middle section.",
};
// The note and the continuation are separate: the first prints under the dimensions, the second on
// a page of its own.
constexpr WireArray bruceArray{
    " Bruce Array Design", 0, bruceDrawing, bruceLines, bruceNotes, " Bruce Array cont.",
    bruceContinuation};

// Menu 6.
constexpr std::string_view sterbaDrawing[] = {
    " ┌───<A>────┐ ┌──────────<B>──────────┐ ┌──────────<B>──────────┐ ┌────<A>───┐",
    " │          │ │                       │ │                       │ │          │",
    " │          │ │                       │ │                       │ │          │",
    " │          │ │                       │ │                       │ │          │",
    " │          \\ /                       \\ /                       \\ /          │",
    " │ <= C      X                         X                         X           │",
    " │          / \\                       / \\                       / \\          │",
    " │          │ │                       │ │                       │ │          │",
    " │          │ │                       │ │                       │ │          │",
    " └──────────┘ └───────────────────────┘ └───────────────────────┘ └──────────┘",
    "                                     feed",
};
// The outer sections A are half as long as B: at 14 MHz about 16.71 ft against 33.43 ft. C equals
// B, as both come from 468 / f.
constexpr DimensionLine sterbaLines[] = {
    {" Dimensions: A = "},
    {"             B = "},
    {"             C = "},
};
// Strings are written one to a line with no wrapping, so a longer sentence has to be broken by
// hand.
constexpr std::string_view sterbaContinuation[] = {
    " The Sterba curtain combines collinear and parallel elements with 1/2",
    " wave spacing between them. The pattern is bidirectional, broadside to",
    " the array.",
    " The array may be extended as space permits.",
    " Mount the lower elements at least 1/2 wavelength above ground.",
    " The array as pictured has a calculated gain of about 8.4 dBi.",
    "",
    " Because the loop is closed, the array has some immunity to man-made",
    " noise, and heating currents can be passed through it to melt ice in",
    " winter.",
};
// The empty notes field has to stay in place, or the continuation title would shift into its
// position.
constexpr WireArray sterbaCurtain{
    " Sterba Curtain Design", 0, sterbaDrawing, sterbaLines, {}, " Sterba Curtain cont.",
    sterbaContinuation};

// Menu 7.
constexpr std::string_view curtainDrawing[] = {
    "   o───────<A>───────┬───────<A>───────o  o───────<A>───────┬───────<A>───────o",
    "                     │                                      │",
    "                     │                                      │",
    "                     └────────────────\\   /─────────────────┘",
    "                                       \\ /",
    "                                        X  feed",
    "                                       / \\",
    "                     ┌────────────────/   \\─────────────────┐",
    "                     │                                      │",
    "                     │                                      │",
    "   o───────<A>───────┴───────<A>───────o  o───────<A>───────┴───────<A>───────o",
};
// The second length has no letter in the drawing, so its label spells out what it is. It is 468 /
// f, twice A.
constexpr DimensionLine curtainLines[] = {
    {" Dimensions: A = "},
    {"             Vertical spacing is 1/2 wavelength = "},
};
// A fixed text, not a computed length. The NEC-2 model uses 63.5 mm, or 2.5 inches, the middle of
// this range.
constexpr std::string_view curtainNotes[] = {
    "             Horizontal spacing <end-to-end> = 2 to 3 inches"};
// The 5% applies to a whole dipole, which is 2 A: at 14 MHz that is about 33.43 ft, giving screen
// wires of about 35.1 ft.
constexpr std::string_view curtainContinuation[] = {
    " The lowest element should be 1/2 wavelength above ground.",
    " The phasing lines may be open-wire line or twin lead of any impedance.",
    " The preferred feed is a matching stub; the alternative is a 4:1 balun,",
    " coax and a tuner.",
    " The pattern is bidirectional, broadside to the array.",
    "",
    " For a unidirectional pattern, hang a reflecting screen 0.2 to 0.3",
    " wavelength behind the dipoles. Make the screen of horizontal wires 5%",
    " longer than the dipole elements, spaced no more than 0.05 wavelength",
    " apart.",
    "",
};
// Three of the four dipole halves in each row have no dimension line of their own; all share A.
constexpr WireArray dipoleCurtain{" 2 x 2 Dipole Curtain Design",
                                  0,
                                  curtainDrawing,
                                  curtainLines,
                                  curtainNotes,
                                  " Curtain array cont.",
                                  curtainContinuation};

// Menu 8.
constexpr std::string_view quadDrawing[] = {
    "                      ┌───────────<B>────────────┐",
    "                      │                          │",
    "  ┌──────────<A>──────┼────┐                     │",
    "  │                   │    │                     │",
    "  │                   │    │                     │",
    "  │                   │    │                     │",
    "  │                   │    │                     │",
    "  │                   └────┼──────┐ ┌────────────┘",
    "  │                        │      └─┘",
    "  └──────────┐ ┌───────────┘",
    "            feed",
};
constexpr DimensionLine quadLines[] = {
    {" Dimensions : A = ", " ft per side  <"},
    {"              B = ", " ft per side  <"},
    {"    Spacing : "},
};
// Notes, continuation title and continuation are all empty, so the page closes with the spacing
// and no second page is offered.
constexpr WireArray twoElementQuad{
    " Two Element Quad Design", 0, quadDrawing, quadLines, {}, {}, {}};

// In the order of WireArrayName.
constexpr const WireArray* wireArrays[wireArrayCount] = {
    &extendedDoubleZepp, &threeHalfWaves, &lazyH,         &zlSpecial,      &bobtailCurtain,
    &bruceArray,         &sterbaCurtain,  &dipoleCurtain, &twoElementQuad,
};

// The value is used as an index without a check, so it must be one of the enum's names. A new
// array needs an entry in the table at its own position; a table left short would hold a null
// pointer there.
const WireArray& described(WireArrayName array) {
  return *wireArrays[static_cast<int>(array)];
}

}  // namespace

// Needs no design, so a title can be had before a frequency is known. The view points to constant
// text and stays valid.
std::string_view wireArrayTitle(WireArrayName array) {
  return described(array).title;
}

// The array is taken from the design itself, so the drawing and the lengths cannot come from
// different arrays as long as the design is left as designWireArray made it.
void WireArrayPage(WriteConsole& con, const WireArrayDesign& design) {
  const WireArray& array = described(design.array);
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(array.title);
  ShowFrequencyHeader(con, design.frequency, design.wavelength);
  for (int i = 0; i < array.extraBlankLines; ++i) con.writeLine();
  // Rows are written as stored. A doubled backslash in the source prints as one, so such rows look
  // wider in the table than on the page; judge the alignment by the printed result.
  for (std::string_view row : array.drawing) con.writeLine(row);
  con.writeLine();
  for (size_t i = 0; i < array.lines.size(); ++i) {
    const DimensionLine& line = array.lines[i];
    // at() throws std::out_of_range if the table has more lines than the design has lengths; by
    // then the drawing has already been written.
    con.writeLine(std::string(line.label) + dimension(design.lengths.at(i), line.feetText) +
                  std::string(line.after));
  }
  for (std::string_view line : array.notes) con.writeLine(line);
}

// The title decides, not the text: an array with continuation text but no title would never be
// announced. The zepp and the quad answer false.
bool hasContinuationPage(WireArrayName array) {
  return !described(array).continuationTitle.empty();
}

// Meant for arrays for which hasContinuationPage is true; for others it would write just the
// program title and two empty lines. The frequency is not repeated here, as the text holds for any
// design.
void WireArrayContinuationPage(WriteConsole& con, WireArrayName array) {
  const WireArray& notes = described(array);
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(notes.continuationTitle);
  con.writeLine();
  for (std::string_view line : notes.continuation) con.writeLine(line);
}

}  // namespace tavik
