/*
 * Writes the results of a vee design as text, line by line, to whichever print target it is given.
 * The results block stands alone, while the printed page puts a heading before it and a fixed
 * drawing after it. Nothing here keeps state or computes a figure: the numbers come ready from the
 * design, and the order of the calls is the layout.
 */
#include "orva/vee_page.hpp"

#include <array>
#include <string_view>

namespace orva {

using console::tab;

namespace {

// The printed page's drawing: the feed line, then the vee with every "x" in column 40.
constexpr std::array<std::string_view, 26> drawing = {
    "",
    "",
    "",
    "                                  FEED  POINT",
    "",
    "                                      | |",
    "                                      | |",
    "                                      #x#",
    "                                    #  x  #",
    "                                  #    x    #",
    "                                #      x      #",
    "                              #        x        #",
    "                            #          x          #",
    "                          #            x            #",
    "                        #              x              #",
    "                      #                x                #",
    "                    #                  x                  #",
    "",
    "",
    "                              TYPICAL INVERTED VEE",
    "                      APEX ANGLE SHOULD BE 90-120 DEGREES",
    "",
    "",
    "",
    "                     ** PLEASE READ THE USERS MANUAL FOR **",
    "                  ** DETAILS ON CONSTRUCTION AND ADJUSTMENT **",
};

}  // namespace

void ResultLines(console::PrintTarget& out, const VeeDesign& vee) {
  out.print(tab(9), "FOR A FREQUENCY OF ", vee.frequency, " MHz:");
  out.print();
  out.print();
  out.print(tab(9), "TOTAL LENGTH OF ANTENNA: ", vee.totalLength, "FT.  (", vee.totalInches,
            " INCHES )");
  out.print();
  out.print(tab(9), "ANTENNA LENGTH PER LEG: ", vee.legLength, "FT.  (", vee.legInches,
            " INCHES )");
  out.print();
  out.print(tab(9), "FEED POINT IMPEDANCE:  ", vee.impedance, "OHMS  ( VSWR =", vee.vswr, "TO 1 )");
  out.print();
  out.print();
  out.print("NOTE:  The apex angle at the feed point should be 90 to 120 degrees;");
  // "NOTE:" and its two blanks fill seven columns, so tab 8 lines these rows up under the first
  // word of the note.
  out.print(tab(8), "110 degrees works well. The impedance at the feed point changes with");
  out.print(tab(8), "the height above ground, the apex angle and nearby objects, so some");
  out.print(tab(8), "adjustment will be needed to obtain a low VSWR.");
}

void PrintedHeading(console::PrintTarget& out) {
  out.print();
  // The title is 27 characters long and runs from column 27 to 53, which centres it on column 40,
  // where the drawing has its middle.
  out.print(tab(27), "INVERTED VEE DESIGN PROGRAM");
  out.print(tab(27), "***************************");
  out.print();
  out.print();
  out.print();
  out.print();
}

void PrintedDrawing(console::PrintTarget& out) {
  for (std::string_view line : drawing) out.print(line);
}

// The parts bring their own blank rows, so they follow each other directly: 7 rows of heading, 14
// of results and 26 of drawing make 47. Rows added to any of them lengthen the page.
void PrintedPage(console::PrintTarget& out, const VeeDesign& vee) {
  PrintedHeading(out);
  ResultLines(out, vee);
  PrintedDrawing(out);
}

}  // namespace orva
