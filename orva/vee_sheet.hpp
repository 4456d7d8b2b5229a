// The inverted vee as a cutting sheet: the two legs to cut, and the vee drawn at the apex
// angle its page recommends, from the feed point at the design's height.
#pragma once

#include "drawing/cutting_sheet.hpp"
#include "orva/vee_design.hpp"

namespace orva {

// The apex angle the drawing shows: the page's note asks for 90 to 120 degrees and finds 110
// works well.
inline constexpr double drawnApexDegrees = 110;

drawing::CuttingSheet veeSheet(const VeeDesign& design);

}  // namespace orva
