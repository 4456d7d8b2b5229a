// Tavik's wire antennas as cutting sheets: the wires to cut, in feet and metres as the
// design's pages give them, and a drawing of each antenna to scale with its dimensions.
#pragma once

#include "drawing/cutting_sheet.hpp"
#include "tavik/designs/log_periodic.hpp"
#include "tavik/designs/rhombic.hpp"
#include "tavik/designs/vertical.hpp"
#include "tavik/designs/wire_array.hpp"
#include "tavik/designs/wire_yagi.hpp"

namespace tavik {

drawing::CuttingSheet wireArraySheet(const WireArrayDesign& design);
drawing::CuttingSheet wireYagiSheet(const WireYagiDesign& design);
drawing::CuttingSheet logPeriodicSheet(const LogPeriodicDesign& design);
drawing::CuttingSheet rhombicSheet(const RhombicDesign& design);
drawing::CuttingSheet verticalSheet(const VerticalDesign& design);

}  // namespace tavik
