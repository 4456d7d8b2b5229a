#include "quendral/yagi/yagi_template.hpp"

#include <cstdio>
#include <string>

#include "quendral/yagi/design_yagi.hpp"

namespace quendral {

namespace {

std::string elementName(int element) {
  if (element == 1) return "REFLECTOR";
  if (element == 2) return "FOLDED DIPOLE";
  return "DIRECTOR " + std::to_string(element - 2);
}

}  // namespace

// The positions are those of the progressive spacing page: from the reflector end of the
// boom, so they hold the margin before the reflector, and the boom as cut is the fabrication
// length (the last element's position and the margin after it).
drawing::DrillingTemplate yagiTemplate(const RunValues& run) {
  const YagiDesign& d = run.design;
  const int elements = printedElements(d);
  char title[96];
  std::snprintf(title, sizeof title, "QUENDRAL Yagi for %.2f MHz, %d elements", d.frequency,
                elements);
  drawing::DrillingTemplate figures{title, d.fabricationLengthMm, d.boomDiameterMm, {}};
  for (int e = 1; e <= elements; ++e)
    figures.elements.push_back(
        {elementName(e), run.elements[e].positionMm, elementLengthMm(run, e)});
  return figures;
}

}  // namespace quendral
