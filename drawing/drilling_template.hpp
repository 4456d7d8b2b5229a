// A drilling template for a Yagi boom, printed at 1:1: the boom cut into strips that fit the
// paper, laid end to end with an overlap, a cross at every element's centre; then templates
// of the elements themselves (each length at 1:1, its centre marked).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/page.hpp"

namespace drawing {

struct TemplateElement {
  std::string name;   // "REFLECTOR", "FOLDED DIPOLE", "DIRECTOR 1", ...
  double distanceMm;  // of its centre from the boom end
  double lengthMm;    // tip to tip
};

struct DrillingTemplate {
  std::string title;          // what the design is, on every page: "432.00 MHz Yagi, 10 elements"
  double boomLengthMm = 0;    // as cut, end to end
  double boomDiameterMm = 0;  // outside
  std::vector<TemplateElement> elements;  // in order along the boom
};

// What makes figures unfit for a template (not a number, an element off the boom, a boom too
// long to print), or nothing.
std::optional<std::string> templateFault(const DrillingTemplate& figures);

struct TemplateOptions {
  Paper paper = Paper::A4;
  bool boom = true;      // the boom's strips
  bool elements = true;  // the element templates after them
};

// The paper is used in landscape with this margin all round; strips overlap by this much,
// and each object starts and ends this far inside its first and last strip.
inline constexpr double pageMarginMm = 10;
inline constexpr double stripOverlapMm = 20;
inline constexpr double stripLeadMm = 10;

// A length of an object (the boom, an element) that one strip shows, in the object's own
// distances: from its first end, so the first strip starts at -stripLeadMm.
struct Strip {
  int number;  // 1 to count
  int count;
  double fromMm, toMm;
};
// Strips of the given length that show the whole object, each overlapping the next.
std::vector<Strip> stripsOf(double objectLengthMm, double stripLengthMm);

// Where a strip lies on its page: a distance d along the object is at x = leftMm + d -
// strip.fromMm; the object's centre line is at y = axisMm.
struct PlacedStrip {
  int page;  // from 0
  Strip strip;
  double leftMm, axisMm;
  int element = 0;  // element templates: which element, from 1; 0 for the boom
};

struct TemplateLayout {
  PageSize page;
  int pages;
  std::vector<PlacedStrip> boom;         // one a page
  std::vector<PlacedStrip> elements;     // several a page, after the boom's pages
  double scaleBarLeftMm, scaleBarTopMm;  // on every page; 100 mm long
};

// For figures without a fault (templateFault); drillingTemplate throws std::invalid_argument
// with the fault for any other.
TemplateLayout templateLayout(const DrillingTemplate& figures, const TemplateOptions& options);
Document drillingTemplate(const DrillingTemplate& figures, const TemplateOptions& options);

}  // namespace drawing
