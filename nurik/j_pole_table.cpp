/*
 * Lays out one J-pole design on a print target: the headings, the row as computed, the advice
 * about a PVC tube, then the reduced row through the same DimensionRow. Both rows show the one
 * design frequency.
 */
#include "nurik/j_pole_table.hpp"

namespace nurik {

using console::zone;

namespace {

// Each zone moves on to the next print zone, so the heading texts in JPoleTable have to keep the
// same column spacing.
void DimensionRow(console::PrintTarget& out, float frequency, const JPoleDimensions& j) {
  out.print(frequency, zone, j.quarterWave, zone, j.radiator, zone, j.tapDistance, zone, j.gap);
}

}  // namespace

void JPoleTable(console::PrintTarget& out, const JPoleDesign& design) {
  out.print("DESIGN         LENGTH OF    LENGTH OF        TAP          GAP");
  out.print(" FREQ          1/4 WAVE     RADIATOR       DISTANCE     DISTANCE");
  out.print("(mHz)          (inches)     (inches)       (inches)     (inches)");
  out.print(" ");
  DimensionRow(out, design.frequency, design.computed);
  out.print(" ");
  out.print("If this antenna will be inclosed inside a PVC plastic tube,");
  out.print("the dimensions should be reduced (multiply by 0.95).");
  out.print(" ");
  DimensionRow(out, design.frequency, design.inPvc);
}

}  // namespace nurik
