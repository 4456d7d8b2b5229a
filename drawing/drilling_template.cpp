/*
 * Turns a boom and its elements into pages at 1:1 by cutting each length into overlapping strips
 * and placing those strips on landscape paper. Checking comes first, then a layout made of plain
 * numbers, then one drawing callback per page that reads its positions from that layout. Distances
 * along an object stay in the object's own millimetres until StripFrame::x turns them into a place
 * on the paper. Boom strips take a page each and come first; element strips are stacked in rows on
 * the pages after them. The layout and the drawing share the constants below, so a change to one
 * of them moves both.
 */
#include "drawing/drilling_template.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>
#include <stdexcept>

#include "drawing/pen.hpp"

namespace drawing {

namespace {

using pen::Align;
using pen::Font;

// Longer booms would take thousands of pages.
constexpr double longestBoomMm = 200'000;

// Down the page, in mm from its top edge; the bottom ones from its bottom edge.
constexpr double titleBaseline = 17, headerBaseline = 23;
constexpr double frameTop = 27;
// On A4 in landscape, 210 mm high, the frames end at y = 180 and the scale bar starts at y = 189,
// which leaves 9 mm between them.
constexpr double frameBottomFromEnd = 30;  // the strips' frames end this far above the edge
constexpr double scaleBarFromEnd = 21, scaleBarHeight = 3, scaleBarLength = 100;
// The axis lies 50 mm above the frame's bottom edge. Below it must fit half the widest band (20),
// the 18 mm down to the lower registration marks and the 3 mm arms of those marks, 41 mm in all.
constexpr double boomAxisFromEnd = 80;
constexpr double widestBoomDrawn = 40;  // a thicker boom is drawn this wide, and says so
// Made up of 6 mm for the title and 18 mm for the frame; elementRow and templateLayout both rely
// on this split.
constexpr double rowHeight = 24;        // an element template strip

constexpr double frameLine = 0.3, markLine = 0.3;
constexpr Font titleFont{5, true}, headerFont{3.5, false}, labelFont{3, false}, nameFont{3.2, true},
    smallFont{2.5, false};

std::string fixed(double value, int decimals = 2) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string mmText(double value) {
  return fixed(value) + " mm";
}

// The length of object one strip can show, as the scale is 1:1: 297 - 20 = 277 mm on A4.
double stripLength(PageSize page) {
  return page.widthMm - 2 * pageMarginMm;
}

double frameBottom(PageSize page) {
  return page.heightMm - frameBottomFromEnd;
}

// The cast drops the part row, so that the last frame stays above the scale bar: (180 - 27) / 24 =
// 6.4 gives 6 rows on A4.
int rowsPerPage(PageSize page) {
  return static_cast<int>((frameBottom(page) - frameTop) / rowHeight);
}

// Limits only the drawn width; the texts keep giving the real diameter. A 50 mm boom gets a 40 mm
// band, and boomPage then says that the outline is not to scale.
double boomBand(const DrillingTemplate& figures) {
  return std::min(figures.boomDiameterMm, widestBoomDrawn);
}

// A registration mark: a circle with a cross through it, centred on (x, y).
void registrationMark(cairo_t* cr, double x, double y, double radius) {
  pen::colour(cr, pen::ink);
  cairo_set_line_width(cr, 0.2);
  // Without a new sub-path, cairo would join the arc to any current point with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
  cairo_stroke(cr);
  pen::line(cr, x - radius * 1.5, y, x + radius * 1.5, y, 0.2);
  pen::line(cr, x, y - radius * 1.5, x, y + radius * 1.5, 0.2);
}

// The 100 mm bar and the printing words, on every page.
void scaleBar(cairo_t* cr, PageSize page) {
  // The same corner that templateLayout reports as scaleBarLeftMm and scaleBarTopMm; the two must
  // change together.
  double left = pageMarginMm, top = page.heightMm - scaleBarFromEnd;
  pen::colour(cr, pen::scaleBlue);
  pen::filledBox(cr, left, top, scaleBarLength, scaleBarHeight);
  pen::colour(cr, pen::ink);
  // End ticks above and below the bar, not across it, to leave its length as it is.
  for (double at : {left, left + scaleBarLength}) {
    pen::line(cr, at, top - 1.5, at, top, 0.15);
    pen::line(cr, at, top + scaleBarHeight, at, top + scaleBarHeight + 1.5, 0.15);
  }
  pen::text(cr, left + scaleBarLength / 2, top + scaleBarHeight + 5, "100 mm", labelFont,
            Align::Centre);
  pen::text(cr, left + scaleBarLength + 6, top + scaleBarHeight - 0.3,
            "print at 100 %, no scaling; check the bar", headerFont);
}

void header(cairo_t* cr, const DrillingTemplate& figures, const std::string& second) {
  pen::colour(cr, pen::ink);
  pen::text(cr, pageMarginMm, titleBaseline, figures.title, titleFont);
  pen::text(cr, pageMarginMm, headerBaseline, second, headerFont);
}

// Draws a strip's frame and its joins: the overlap with the strip before (whose edge is cut
// and laid over it) and with the strip after, each with registration marks at its middle.
struct StripFrame {
  // Millimetres on the page; `length` is the full strip, both overlaps included.
  double left, top, bottom, length;
  // Paper position of a distance along the object. On an A4 strip that starts at 247 mm with its
  // left edge at 10, the distance 300 lands at x = 63.
  double x(const Strip& strip, double at) const { return left + at - strip.fromMm; }
};

// The first strip has no join on its left and the last none on its right, so a single strip gets
// just the frame. `markRows` holds the heights of the registration marks, which must be the same
// on neighbouring strips for the marks to meet.
void joins(cairo_t* cr, const StripFrame& f, const Strip& s, std::span<const double> markRows) {
  // Where the next strip begins, measured from this one's left edge. On A4 it is 257 mm, so the
  // middle of the right overlap on strip 1 and of the left overlap on strip 2 both show the
  // distance 257, and their marks coincide when the sheets are laid together.
  const double step = f.length - stripOverlapMm;
  // The shade goes down first so that the frame, marks and words stay visible on top of it.
  pen::colour(cr, pen::shade);
  if (s.number > 1) pen::filledBox(cr, f.left, f.top, stripOverlapMm, f.bottom - f.top);
  if (s.number < s.count)
    pen::filledBox(cr, f.left + step, f.top, stripOverlapMm, f.bottom - f.top);
  pen::colour(cr, pen::ink);
  pen::box(cr, f.left, f.top, f.length, f.bottom - f.top, frameLine);
  if (s.number > 1) {
    for (double y : markRows) registrationMark(cr, f.left + stripOverlapMm / 2, y, 2);
    pen::text(cr, f.left + 1, f.bottom - 5, "cut here, lay", smallFont);
    pen::text(cr, f.left + 1, f.bottom - 2, "on strip " + std::to_string(s.number - 1), smallFont);
  }
  if (s.number < s.count) {
    for (double y : markRows) registrationMark(cr, f.left + step + stripOverlapMm / 2, y, 2);
    pen::line(cr, f.left + step, f.top, f.left + step, f.bottom, frameLine);
    pen::text(cr, f.left + step + 1, f.bottom - 5, "strip " + std::to_string(s.number + 1),
              smallFont);
    pen::text(cr, f.left + step + 1, f.bottom - 2, "goes here", smallFont);
  }
}

// A label of two lines along a mark, reading upwards from `bottom`: on the mark's left, or on
// its right where the left has no room.
void upwardLabel(cairo_t* cr, double x, double bottom, double leftmost, const std::string& name,
                 const std::string& detail) {
  // The two lines reach somewhat more than 5 mm to the left of the mark, so 9 mm must be free
  // there. A boom end at 0 lies 10 mm into its strip and keeps its label on the left.
  bool right = x - 9 < leftmost;
  double near = right ? x + 3.6 : x - 1.2, far = right ? x + 7.6 : x - 5;
  pen::colour(cr, pen::ink);
  pen::text(cr, far, bottom, name, nameFont, Align::Left, -90);
  pen::text(cr, near, bottom, detail, labelFont, Align::Left, -90);
}

// Draws one boom strip from bottom layer to top: joins, boom outline, ruler, end marks, then the
// element crosses. Whatever lies in an overlap is drawn on both strips that share it, so either
// sheet can be the one on top.
void boomPage(cairo_t* cr, const DrillingTemplate& figures, const PlacedStrip& placed,
              PageSize page) {
  const Strip& s = placed.strip;
  StripFrame f{placed.leftMm, frameTop, frameBottom(page), stripLength(page)};
  const double axis = placed.axisMm, half = boomBand(figures) / 2;
  const double rulerTop = axis + half;

  header(cr, figures,
         "strip " + std::to_string(s.number) + " of " + std::to_string(s.count) + "  -  " +
             fixed(std::max(s.fromMm, 0.0)) + " to " +
             fixed(std::min(s.toMm, figures.boomLengthMm)) + " mm from the boom end  -  boom " +
             mmText(figures.boomLengthMm) + " long, " + mmText(figures.boomDiameterMm) +
             " in diameter");
  // One row above the labels' space and one below the ruler, since two rows show a tilted sheet as
  // well as a shifted one. The lower row follows the band's width, which is the same on every
  // strip.
  const double marks[] = {f.top + 6, rulerTop + 18};
  joins(cr, f, s, marks);

  // The boom: its outline at 1:1 (up to the widest drawn), its centre line, beyond its ends
  // nothing but shade.
  double boomFrom = f.x(s, std::max(s.fromMm, 0.0));
  double boomTo = f.x(s, std::min(s.toMm, figures.boomLengthMm));
  pen::colour(cr, pen::shade);
  if (s.fromMm < 0) pen::filledBox(cr, f.left, axis - half, boomFrom - f.left, 2 * half);
  if (s.toMm > figures.boomLengthMm)
    pen::filledBox(cr, boomTo, axis - half, f.left + f.length - boomTo, 2 * half);
  pen::colour(cr, pen::ink);
  pen::line(cr, boomFrom, axis - half, boomTo, axis - half, 0.25);
  pen::line(cr, boomFrom, axis + half, boomTo, axis + half, 0.25);
  pen::colour(cr, pen::grey);
  const double dashDot[] = {6, 1.5, 1, 1.5};
  // The dash pattern stays in the cairo context until it is cleared, so the reset after the centre
  // line keeps the ruler and the marks solid.
  cairo_set_dash(cr, dashDot, 4, 0);
  pen::line(cr, boomFrom, axis, boomTo, axis, 0.15);
  cairo_set_dash(cr, nullptr, 0, 0);
  pen::colour(cr, pen::ink);
  std::string outline = figures.boomDiameterMm > widestBoomDrawn
                            ? "boom outline not to scale: the boom is " +
                                  mmText(figures.boomDiameterMm) + " in diameter"
                            : "boom outline to scale, " + mmText(figures.boomDiameterMm);
  // Clear of the overlap at the end, where the next strip lies.
  pen::text(cr, f.left + f.length - stripOverlapMm - 2, axis + half + 15, outline, smallFont,
            Align::Right);

  // A ruler under the boom: every 10 mm, numbered every 100 mm from the boom end.
  for (double at = std::ceil(std::max(s.fromMm, 0.0) / 10) * 10;
       at <= std::min(s.toMm, figures.boomLengthMm); at += 10) {
    // Rounded to a whole number so that the remainders can be taken; 250 gets the middle tick, 300
    // the long one and its number.
    long whole = std::lround(at);
    double tick = whole % 100 == 0 ? 4.5 : whole % 50 == 0 ? 3 : 1.8;
    pen::line(cr, f.x(s, at), rulerTop, f.x(s, at), rulerTop + tick, 0.15);
    if (whole % 100 == 0)
      pen::text(cr, f.x(s, at), rulerTop + 8, std::to_string(whole), smallFont, Align::Centre);
  }

  const double labelBottom = axis - half - 6;
  // A short boom has both ends on one strip, a long one has strips with neither.
  for (double end : {0.0, figures.boomLengthMm}) {
    if (end < s.fromMm || end > s.toMm) continue;
    double x = f.x(s, end);
    pen::colour(cr, pen::ink);
    pen::line(cr, x, axis - half - 4, x, axis + half + 4, 0.8);
    upwardLabel(cr, x, labelBottom, f.left, "BOOM END", "at " + mmText(end));
  }
  for (const TemplateElement& e : figures.elements) {
    // Both limits are included, so a centre exactly on a strip's edge is still marked.
    if (e.distanceMm < s.fromMm || e.distanceMm > s.toMm) continue;
    double x = f.x(s, e.distanceMm);
    pen::colour(cr, pen::markRed);
    pen::line(cr, x, axis - half - 4, x, axis + half + 4, markLine);
    pen::line(cr, x - 4, axis, x + 4, axis, markLine);
    upwardLabel(cr, x, labelBottom, f.left, e.name,
                "at " + mmText(e.distanceMm) + ",  " + mmText(e.lengthMm) + " long");
  }
  scaleBar(cr, page);
}

// Draws one strip of one element as a row. The frame is worked out back from the axis that
// templateLayout chose: it starts 8 mm above the axis and is 18 mm high, with the title in the 6
// mm over it.
void elementRow(cairo_t* cr, const TemplateElement& e, const PlacedStrip& placed, PageSize page) {
  const Strip& s = placed.strip;
  const double top = placed.axisMm - 8;
  StripFrame f{placed.leftMm, top, top + rowHeight - 6, stripLength(page)};
  std::string title = e.name + ":  " + mmText(e.lengthMm) + " long";
  if (s.count > 1)
    title += ",  strip " + std::to_string(s.number) + " of " + std::to_string(s.count);
  pen::colour(cr, pen::ink);
  pen::text(cr, f.left, top - 1.5, title, nameFont);
  // One row is enough room here: the marks sit 5 mm above the axis, clear of the labels under it.
  const double marks[] = {top + 3};
  joins(cr, f, s, marks);

  const double axis = placed.axisMm;
  // Cut to the element, so the line stops at the tips but runs from edge to edge on a strip in the
  // middle.
  double from = f.x(s, std::max(s.fromMm, 0.0)), to = f.x(s, std::min(s.toMm, e.lengthMm));
  pen::colour(cr, pen::ink);
  pen::line(cr, from, axis, to, axis, 0.5);
  struct Mark {
    double at;
    std::string label;
  };
  const Mark points[] = {{0, "end"},
                         {e.lengthMm / 2, "centre, " + mmText(e.lengthMm / 2) + " from each end"},
                         {e.lengthMm, "end"}};
  // Must loop by reference: the tests below tell the marks apart by their address in `points`, and
  // a copy would match none of them.
  for (const Mark& mark : points) {
    if (mark.at < s.fromMm || mark.at > s.toMm) continue;
    double x = f.x(s, mark.at);
    pen::colour(cr, pen::markRed);
    pen::line(cr, x, axis - 5, x, axis + 5, markLine);
    if (&mark == &points[1]) pen::line(cr, x - 3, axis, x + 3, axis, markLine);
    pen::colour(cr, pen::ink);
    // The end labels run inwards from the tips, where the strip has room; outside them there may
    // be just the 10 mm lead.
    Align align = &mark == &points[0]   ? Align::Left
                  : &mark == &points[2] ? Align::Right
                                        : Align::Centre;
    pen::text(cr, x, axis + 8.5, mark.label, smallFont, align);
  }
}

}  // namespace

// Reports the first fault found. Finiteness is tested apart from the ranges because every ordered
// comparison with a NaN is false and would let it through. The upper limits also bound the number
// of strips, which stripsOf casts to an int.
std::optional<std::string> templateFault(const DrillingTemplate& t) {
  if (!std::isfinite(t.boomLengthMm) || t.boomLengthMm <= 0)
    return "the boom length must be more than 0 mm";
  if (t.boomLengthMm > longestBoomMm) return "the boom is too long to print (over 200 m)";
  if (!std::isfinite(t.boomDiameterMm) || t.boomDiameterMm <= 0)
    return "the boom diameter must be more than 0 mm";
  for (const TemplateElement& e : t.elements) {
    // Both boom ends are allowed as positions. The order of the elements is not checked.
    if (!std::isfinite(e.distanceMm) || e.distanceMm < 0 || e.distanceMm > t.boomLengthMm)
      return e.name + " is not on the boom";
    if (!std::isfinite(e.lengthMm) || e.lengthMm <= 0 || e.lengthMm > longestBoomMm)
      return e.name + " has no length to print";
  }
  return std::nullopt;
}

// The strip must be longer than the overlap, or the step would not be positive.
std::vector<Strip> stripsOf(double objectLengthMm, double stripLengthMm) {
  const double step = stripLengthMm - stripOverlapMm;
  // What one strip cannot show, with a lead at both ends. For 1000 mm on A4 it is 1000 + 20 - 277
  // = 743, and 743 / 257 rounds up to 3 more strips, 4 in all. At exactly 257 mm nothing is left
  // over and one strip does.
  const double beyond = objectLengthMm + 2 * stripLeadMm - stripLengthMm;
  const int count = beyond <= 0 ? 1 : 1 + static_cast<int>(std::ceil(beyond / step));
  std::vector<Strip> strips;
  for (int i = 0; i < count; ++i) {
    // Computed from the index rather than summed, so rounding errors do not build up along a long
    // boom.
    double from = -stripLeadMm + i * step;
    strips.push_back({i + 1, count, from, from + stripLengthMm});
  }
  return strips;
}

// Does not check the figures itself; callers need templateFault first. With both options off it
// places nothing and leaves the page count at 0.
TemplateLayout templateLayout(const DrillingTemplate& figures, const TemplateOptions& options) {
  const PageSize page = landscape(options.paper);
  TemplateLayout layout{page, 0, {}, {}, pageMarginMm, page.heightMm - scaleBarFromEnd};
  if (options.boom) {
    for (const Strip& strip : stripsOf(figures.boomLengthMm, stripLength(page)))
      layout.boom.push_back(
          {layout.pages++, strip, pageMarginMm, page.heightMm - boomAxisFromEnd, 0});
  }
  if (options.elements) {
    const int rows = rowsPerPage(page);
    int row = 0;
    for (size_t i = 0; i < figures.elements.size(); ++i) {
      for (const Strip& strip : stripsOf(figures.elements[i].lengthMm, stripLength(page))) {
        // A page is counted only when a row needs it, so no empty page follows a full one. Seven
        // elements of one strip each fill six rows on A4 and open a second page.
        if (row == 0) ++layout.pages;
        // The row's top plus 6 mm of title and the 8 mm from the frame's top to the axis; the
        // first row's axis is at y = 41.
        double axis = frameTop + row * rowHeight + 14;
        layout.elements.push_back(
            {layout.pages - 1, strip, pageMarginMm, axis, static_cast<int>(i) + 1});
        row = (row + 1) % rows;
      }
    }
  }
  return layout;
}

// Pages are added in the order of the layout's page numbers, boom first, so PlacedStrip::page is
// also the index in the document. With nothing chosen the document has no pages, and render
// reports that as an error.
Document drillingTemplate(const DrillingTemplate& figures, const TemplateOptions& options) {
  if (std::optional<std::string> fault = templateFault(figures))
    throw std::invalid_argument(*fault);
  const TemplateLayout layout = templateLayout(figures, options);
  Document document{figures.title + " - drilling template", {}};
  for (const PlacedStrip& placed : layout.boom)
    document.pages.push_back({layout.page, [figures, placed, page = layout.page](cairo_t* cr) {
                                boomPage(cr, figures, placed, page);
                              }});
  // Holds because each boom strip has a page of its own.
  const int elementPages = layout.pages - static_cast<int>(layout.boom.size());
  for (int p = 0; p < elementPages; ++p) {
    const int pageIndex = static_cast<int>(layout.boom.size()) + p;
    std::vector<PlacedStrip> rows;
    for (const PlacedStrip& placed : layout.elements)
      if (placed.page == pageIndex) rows.push_back(placed);
    std::string second = "element templates, page " + std::to_string(p + 1) + " of " +
                         std::to_string(elementPages) +
                         "  -  cut each element to its length and mark its centre";
    document.pages.push_back(
        {layout.page, [figures, rows, second, page = layout.page](cairo_t* cr) {
           header(cr, figures, second);
           // PlacedStrip::element counts from 1, with 0 kept for the boom, hence the - 1.
           for (const PlacedStrip& placed : rows)
             elementRow(cr, figures.elements[static_cast<size_t>(placed.element - 1)], placed,
                        page);
           scaleBar(cr, page);
         }});
  }
  return document;
}

}  // namespace drawing
