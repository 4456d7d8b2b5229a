/*
 * Turns figures into one-page documents whose draw functions run PLplot on the page's cairo
 * context. Each plot function refuses faulty figures, makes sure the driver is there, works out
 * the panels and keeps copies of what it needs in the page's closure, which may run after the
 * caller's data is gone. The closure writes the title in millimetres, then opens a PlotStream,
 * which puts the context in points until it is destroyed. The panel functions and the drawing
 * share one set of layout constants, so reported and drawn positions agree. Colour, width and line
 * style are PLplot state that lasts until set again.
 */
#include "drawing/plots.hpp"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "drawing/pen.hpp"

namespace drawing {

namespace {

// The plots' pages, in whole points: PLplot's page is given in points, so its millimetres
// (text sizes, line widths) are the page's own.
struct PointSize {
  int width, height;
  // The division is in double, so nothing is rounded: 680 x 540 points come to about 239.9 x 190.5
  // mm.
  PageSize mm() const { return {width / pointsPerMm, height / pointsPerMm}; }
};
constexpr PointSize twoPanelPage{680, 540};
// The width is for one cut: two cuts side by side make a page of 720 x 440 points.
constexpr int polarPanelWidth = 360, polarPageHeight = 440;

// Two panels one above the other, in PLplot's normalised page coordinates (y upwards).
struct Viewport {
  double x0, x1, y0, y1;
};
// Both panels have the same left and right edges, so equal x values line up. The gap from 0.43 to
// 0.57 holds the upper panel's numbers and axis title.
constexpr Viewport upperPanel{0.13, 0.95, 0.57, 0.88};
constexpr Viewport lowerPanel{0.13, 0.95, 0.12, 0.43};

// A polar panel's square, and the world window it shows: radius 1 is the top ring.
constexpr double polarSquarePt = 300, polarWorld = 1.3, polarCentreY = 0.47;
// The radius spans 40 dB with a ring every 10 dB, so the rings are 0.25 apart in world units.
constexpr double polarRangeDb = 40, ringStepDb = 10;

// PLplot's colour map 0, set for every plot: 0 the background, then what is drawn.
enum PlotColour { background, axes, grid, firstData, secondData, designMark };
// Rows are in the order of PlotColour, whose values index them as PLplot's colour numbers; a
// colour added to one must be added to the other at the same place.
constexpr int palette[][3] = {
    {255, 255, 255}, {0, 0, 0}, {200, 200, 200}, {0, 70, 200}, {200, 30, 0}, {0, 140, 60},
};

constexpr pen::Font titleFont{5, true};

// Without its cairo driver PLplot would end the whole program at its first call.
void requirePlots() {
  if (!plotsAvailable())
    throw std::runtime_error("PLplot cannot draw on cairo here: plplot-driver-cairo is missing");
}

bool finite(double value) {
  return std::isfinite(value);
}

// Widens a range by 6% at each end: 10 to 20 becomes 9.4 to 20.6. A range that is flat, within
// rounding, would give PLplot a window of no height, so it is opened by 5% of the value or 0.5,
// whichever is more: 7 to 7 becomes 6.5 to 7.5.
std::pair<double, double> padded(double low, double high) {
  if (high - low < 1e-9 * std::max(1.0, std::abs(high))) {
    double pad = std::max(std::abs(low) * 0.05, 0.5);
    return {low - pad, high + pad};
  }
  double pad = (high - low) * 0.06;
  return {low - pad, high + pad};
}

// Reads the first point before the loop, so there must be at least one; the fault checks refuse
// empty figures before a plot gets here.
template <class Point, class Value>
std::pair<double, double> rangeOf(std::span<const Point> points, Value value) {
  double low = value(points.front()), high = low;
  for (const Point& point : points) {
    low = std::min(low, value(point));
    high = std::max(high, value(point));
  }
  return padded(low, high);
}

// Turns the viewport, measured upwards from the bottom, into millimetres from the top left, so the
// top edge comes from y1. On the two-panel page the upper panel starts at (1 - 0.88) x 190.5,
// about 22.9 mm down.
PlotPanel panelAt(Viewport v, PageSize page, std::pair<double, double> x,
                  std::pair<double, double> y) {
  return {v.x0 * page.widthMm,
          (1 - v.y1) * page.heightMm,
          (v.x1 - v.x0) * page.widthMm,
          (v.y1 - v.y0) * page.heightMm,
          x.first,
          x.second,
          y.first,
          y.second};
}

// One PLplot stream drawing on a cairo context for as long as it lives; the stream that was
// current before is current again afterwards.
class PlotStream {
 public:
  // The order matters: the previous stream is noted before the new one takes over, and device,
  // page size and colours are set before plinit, which starts the device with them.
  PlotStream(cairo_t* cr, PointSize size) : cr_(cr) {
    plgstrm(&previous_);
    plmkstrm(&stream_);
    plsdev("extcairo");
    plspage(0, 0, size.width, size.height, 0, 0);
    plscmap0n(static_cast<int>(std::size(palette)));
    for (int i = 0; i < static_cast<int>(std::size(palette)); ++i)
      plscol0(i, palette[i][0], palette[i][1], palette[i][2]);
    // Saved so that the destructor can take the page back to millimetres; one unit is now a point,
    // about 0.353 mm.
    cairo_save(cr_);
    cairo_scale(cr_, 1 / pointsPerMm, 1 / pointsPerMm);  // PLplot's page is in points
    plinit();
    // The extcairo driver draws on a context it is handed, and takes it only once plinit has
    // started the device, so this stands between plinit and the first drawing.
    pl_cmd(PLESC_DEVINIT, cr_);
    pladv(0);
    plschr(0, 0.95);
  }
  // plend1 ends the current stream, so it has to run while this one is still selected; only then
  // is the previous stream chosen again and the context's scale undone.
  ~PlotStream() {
    plend1();
    plsstrm(previous_);
    cairo_restore(cr_);
  }
  PlotStream(const PlotStream&) = delete;
  PlotStream& operator=(const PlotStream&) = delete;

 private:
  cairo_t* cr_;
  PLINT previous_ = 0, stream_ = 0;
};

void plotTitle(cairo_t* cr, const std::string& title) {
  pen::colour(cr, pen::ink);
  pen::text(cr, 12, 12, title, titleFont);
}

// A panel's grid, frame, ticks and numbers (PLplot's choice of them) and its axis titles.
void axesOf(Viewport v, const PlotPanel& p, const std::string& xTitle, const std::string& yTitle) {
  // Viewport and window are set first and stay set: the curve and marks drawn after this call use
  // the same panel and world coordinates.
  plvpor(v.x0, v.x1, v.y0, v.y1);
  plwind(p.xMin, p.xMax, p.yMin, p.yMax);
  // The grid goes down first, so that the frame, ticks and numbers lie over it.
  plcol0(grid);
  plwidth(0.5);
  plbox("g", 0, 0, "g", 0, 0);
  plcol0(axes);
  plwidth(1);
  // b and c draw the two opposite edges, n writes the numbers, t and s add major and minor ticks;
  // v keeps the y numbers upright instead of along the axis.
  plbox("bcnst", 0, 0, "bcnstv", 0, 0);
  plmtex("l", 5, 0.5, 0.5, yTitle.c_str());
  plmtex("b", 3.2, 0.5, 0.5, xTitle.c_str());
}

// Draws in the window the last axesOf set and in the current line style, so a caller that has
// changed the style puts it back first. The marks show where the actual figures lie, also when
// there is only one.
void curve(std::vector<double> x, std::vector<double> y, PlotColour colour) {
  plcol0(colour);
  plwidth(1.6);
  plline(static_cast<PLINT>(x.size()), x.data(), y.data());
  plpoin(static_cast<PLINT>(x.size()), x.data(), y.data(), 4);
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "design frequency" with unit "MHz" becomes "Design frequency (MHz)". The cast to unsigned char
// is needed because toupper is undefined for negative values, which a plain char may hold.
std::string sweptTitle(const Sweep& sweep) {
  std::string title = sweep.swept;
  if (!title.empty())
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
  return sweep.unit.empty() ? title : title + " (" + sweep.unit + ")";
}

// Tells whether the cut goes all the way round, allowing half a mean step of slack. 0 to 350 by
// tens gives 350 + 15 = 365, closed; 0 to 340 gives 355, open. Two angles are never a turn, though
// a wide pair would pass the sum.
bool closedCut(const PatternCut& cut) {
  size_t n = cut.angleDeg.size();
  if (n < 3) return false;
  double step = (cut.angleDeg.back() - cut.angleDeg.front()) / static_cast<double>(n - 1);
  return cut.angleDeg.back() - cut.angleDeg.front() + 1.5 * step >= 360;
}

// With the top at 15 dBi and the centre at -25, a gain of 5 lies at 30 / 40 = 0.75. Gains below
// the centre's are held at the centre, as a negative radius would draw them on the opposite side.
double polarRadius(const PolarPanel& p, double gainDbi) {
  return std::clamp((gainDbi - p.centreDbi) / (p.topDbi - p.centreDbi), 0.0, 1.0);
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

void polarPanel(const PatternCut& cut, const PolarPanel& p, int index, int count) {
  const double width = polarPanelWidth * count;
  // The square is 300 points both ways, but the viewport takes fractions of the page, so width and
  // height are divided by different lengths. With two cuts the side is 300 / 720 of the width, and
  // the centres are at 0.25 and 0.75.
  const double side = polarSquarePt / width;
  const double centreX = (index + 0.5) / count;
  const double halfHeight = polarSquarePt / polarPageHeight / 2;
  plvpor(centreX - side / 2, centreX + side / 2, polarCentreY - halfHeight,
         polarCentreY + halfHeight);
  plwind(-polarWorld, polarWorld, -polarWorld, polarWorld);

  // The grid: a ring every 10 dB, numbered in dBi, and a spoke every 30 degrees.
  plcol0(grid);
  plwidth(0.5);
  // The small excess in the limit keeps rounding from dropping the outer ring.
  for (double ring = 0.25; ring <= 1.0001; ring += ringStepDb / polarRangeDb)
    plarc(0, 0, ring, ring, 0, 360, 0, false);
  for (int a = 0; a < 360; a += 30) pljoin(0, 0, std::sin(radians(a)), std::cos(radians(a)));
  plcol0(axes);
  plschr(0, 0.75);
  for (int a = 0; a < 360; a += 30) {
    // Sine for x and cosine for y put 0 degrees at the top and count clockwise. The numbers sit at
    // 1.13, between the outer ring at 1 and the window's edge at 1.3.
    double x = 1.13 * std::sin(radians(a)), y = 1.13 * std::cos(radians(a)) - 0.03;
    plptex(x, y, 1, 0, 0.5, (std::to_string(a) + "°").c_str());
  }
  // From the top inwards, leaving out the centre: a top of 15 gives 15, 5, -5 and -15.
  for (double db = p.topDbi; db > p.centreDbi + 1e-9; db -= ringStepDb) {
    // Along a line between the spokes at 0 and 30 degrees, clear of both.
    double r = polarRadius(p, db);
    plptex(r * std::sin(radians(15)), r * std::cos(radians(15)), 1, 0, 0.5,
           (fixed(db, 0) + " dBi").c_str());
  }
  plschr(0, 0.95);

  std::vector<double> x, y;
  for (size_t i = 0; i < cut.angleDeg.size(); ++i) {
    double r = polarRadius(p, cut.gainDbi[i]);
    x.push_back(r * std::sin(radians(cut.angleDeg[i])));
    y.push_back(r * std::cos(radians(cut.angleDeg[i])));
  }
  // The line joins only consecutive points, so a full turn needs its first point again at the end;
  // an open cut keeps its gap.
  if (closedCut(cut)) {
    x.push_back(x.front());
    y.push_back(y.front());
  }
  plcol0(firstData);
  plwidth(1.6);
  plline(static_cast<PLINT>(x.size()), x.data(), y.data());

  const double peak = *std::max_element(cut.gainDbi.begin(), cut.gainDbi.end());
  std::string caption;
  if (std::optional<HalfPowerPoints> half = halfPowerPoints(cut)) {
    plcol0(designMark);
    pllsty(2);
    // Both spokes end on the circle 3 dB below the peak, where the curve crosses that level. The
    // angles may be below 0 or above 360, which sine and cosine take as they are.
    double r = polarRadius(p, peak - 3);
    for (double a : {half->fromDeg, half->toDeg}) {
      double px = r * std::sin(radians(a)), py = r * std::cos(radians(a));
      pljoin(0, 0, px, py);
      plpoin(1, &px, &py, 5);
    }
    pllsty(1);
    caption = "-3 dB beamwidth " + fixed(half->beamwidthDeg, 1) + "° (at " +
              fixed(half->fromDeg, 1) + "° and " + fixed(half->toDeg, 1) + "°)";
  } else {
    caption = "no -3 dB points: within 3 dB of the maximum all round";
  }
  plcol0(axes);
  plschr(0, 0.8);
  plmtex("b", 2.6, 0.5, 0.5, caption.c_str());
  plschr(0, 0.95);
  plmtex("t", 2.2, 0.5, 0.5, (cut.plane + ", maximum " + fixed(peak, 2) + " dBi").c_str());
}

}  // namespace

// Walks outwards from the maximum both ways. The angles are not brought back into one turn, so the
// width is a plain difference: a main lobe at 0 may give -30 and 30, and so 60.
std::optional<HalfPowerPoints> halfPowerPoints(const PatternCut& cut) {
  const size_t n = cut.gainDbi.size();
  if (n < 2 || cut.angleDeg.size() != n) return std::nullopt;
  const bool closed = closedCut(cut);
  const size_t top = static_cast<size_t>(std::max_element(cut.gainDbi.begin(), cut.gainDbi.end()) -
                                         cut.gainDbi.begin());
  const double level = cut.gainDbi[top] - 3;
  // Walks from the maximum one way (+1 or -1) to where the gain first falls below the
  // level; the angle there, interpolated in dB, unwrapped from the maximum's.
  auto walk = [&](int way) -> std::optional<double> {
    size_t at = top;
    double angle = cut.angleDeg[top];
    // On a closed cut, n steps come back to the maximum, so the walk ends even when the gain never
    // falls below the level.
    for (size_t steps = 0; steps < n; ++steps) {
      size_t next;
      double delta;
      if (way > 0) {
        if (at + 1 < n) {
          next = at + 1;
          delta = cut.angleDeg[next] - cut.angleDeg[at];
        } else if (closed) {
          next = 0;
          // Across the seam the first angle counts as a turn later: from 350 to 0 is a step of 10.
          // A cut that lists both 0 and 360 takes a step of 0 here.
          delta = cut.angleDeg[0] + 360 - cut.angleDeg[at];
        } else {
          return std::nullopt;
        }
      } else {
        if (at > 0) {
          next = at - 1;
          delta = cut.angleDeg[next] - cut.angleDeg[at];
        } else if (closed) {
          next = n - 1;
          delta = cut.angleDeg[next] - 360 - cut.angleDeg[at];
        } else {
          return std::nullopt;
        }
      }
      if (cut.gainDbi[next] < level) {
        // The gain at the current angle is never below the level and the next one is, so the
        // divisor is positive. With a level of 9, 10 dBi at 20 degrees and 8 at 30, the fraction
        // is 0.5 and the crossing is at 25.
        double fraction = (cut.gainDbi[at] - level) / (cut.gainDbi[at] - cut.gainDbi[next]);
        return angle + fraction * delta;
      }
      angle += delta;
      at = next;
    }
    return std::nullopt;
  };
  std::optional<double> from = walk(-1), to = walk(+1);
  // A cut that ends before the gain has dropped on one side has no beamwidth, even if the other
  // side has its point.
  if (!from || !to) return std::nullopt;
  return HalfPowerPoints{*from, *to, *to - *from};
}

std::optional<std::string> sweepFault(const Sweep& sweep) {
  if (sweep.points.empty()) return "the sweep has no designs to plot";
  for (const SweepPoint& p : sweep.points)
    if (!finite(p.value) || !finite(p.gainDbd) || !finite(p.boomLengthMm))
      return "the sweep has a figure that is not a number";
  return std::nullopt;
}

std::optional<std::string> patternFault(std::span<const PatternCut> cuts) {
  if (cuts.empty()) return "there is no pattern to plot";
  for (const PatternCut& cut : cuts) {
    // The lengths are compared first because the loop below uses one index for both lists.
    if (cut.angleDeg.size() < 2 || cut.angleDeg.size() != cut.gainDbi.size())
      return "the " + cut.plane + " pattern needs an angle for every gain, two at least";
    for (size_t i = 0; i < cut.angleDeg.size(); ++i) {
      // This test comes before the one on order, since a comparison with a NaN is false and would
      // let it through as ascending.
      if (!finite(cut.angleDeg[i]) || !finite(cut.gainDbi[i]))
        return "the " + cut.plane + " pattern has a figure that is not a number";
      if (i > 0 && cut.angleDeg[i] <= cut.angleDeg[i - 1])
        return "the " + cut.plane + " pattern's angles must ascend";
    }
    // Exactly 360 is allowed, so a cut may give its starting direction again at the end.
    if (cut.angleDeg.back() - cut.angleDeg.front() > 360)
      return "the " + cut.plane + " pattern goes round more than once";
  }
  return std::nullopt;
}

std::optional<std::string> frequencyFault(std::span<const FrequencyPoint> points) {
  if (points.empty()) return "there are no frequencies to plot";
  for (const FrequencyPoint& p : points)
    if (!finite(p.mhz) || !finite(p.swr) || !finite(p.gainDbi))
      return "a frequency's figures are not numbers";
  return std::nullopt;
}

std::vector<PlotPanel> sweepPanels(const Sweep& sweep) {
  std::span<const SweepPoint> points = sweep.points;
  auto x = rangeOf(points, [](const SweepPoint& p) { return p.value; });
  auto gain = rangeOf(points, [](const SweepPoint& p) { return p.gainDbd; });
  // In metres, as sweepPlot draws the boom lengths; the two divisions have to stay alike or the
  // curve would leave its panel.
  auto boom = rangeOf(points, [](const SweepPoint& p) { return p.boomLengthMm / 1000; });
  const PageSize page = twoPanelPage.mm();
  return {panelAt(upperPanel, page, x, gain), panelAt(lowerPanel, page, x, boom)};
}

// Gives in millimetres the circles that polarPanel draws. Each cut has its own top, so panels side
// by side may differ in scale.
std::vector<PolarPanel> patternPanels(std::span<const PatternCut> cuts) {
  std::vector<PolarPanel> panels;
  const int count = static_cast<int>(cuts.size());
  // Half the square shows 1.3 world units, so radius 1 is 150 / 1.3, about 115.4 points or 40.7
  // mm.
  const double radiusMm = polarSquarePt / 2 / polarWorld / pointsPerMm;
  for (int i = 0; i < count; ++i) {
    const PatternCut& cut = cuts[static_cast<size_t>(i)];
    double peak = *std::max_element(cut.gainDbi.begin(), cut.gainDbi.end());
    // Rounded up to a multiple of 5 dBi, so the peak stays on or inside the outer ring: 12.3 gives
    // 15, and 10 stays 10.
    double top = std::ceil(peak / 5) * 5;
    panels.push_back({(i + 0.5) * polarPanelWidth / pointsPerMm,
                      (1 - polarCentreY) * polarPageHeight / pointsPerMm, radiusMm, top,
                      top - polarRangeDb});
  }
  return panels;
}

std::vector<PlotPanel> frequencyPanels(std::span<const FrequencyPoint> points, double designMhz) {
  auto x = rangeOf(points, [](const FrequencyPoint& p) { return p.mhz; });
  // The design frequency may lie outside the points, and its line must still fall in the window.
  // Points from 14 to 14.2 MHz with a design at 14.35 widen the range to 14.35, with no padding
  // beyond it.
  x = {std::min(x.first, designMhz), std::max(x.second, designMhz)};
  auto swr = rangeOf(points, [](const FrequencyPoint& p) { return p.swr; });
  auto gain = rangeOf(points, [](const FrequencyPoint& p) { return p.gainDbi; });
  const PageSize page = twoPanelPage.mm();
  return {panelAt(upperPanel, page, x, swr), panelAt(lowerPanel, page, x, gain)};
}

Document sweepPlot(const Sweep& sweep) {
  // Checked before the panels are worked out, since their ranges read the first point.
  if (std::optional<std::string> fault = sweepFault(sweep)) throw std::invalid_argument(*fault);
  requirePlots();
  const std::vector<PlotPanel> panels = sweepPanels(sweep);
  Document document{sweep.title, {}};
  document.pages.push_back({twoPanelPage.mm(), [sweep, panels](cairo_t* cr) {
                              // The title is placed in millimetres, so it has to come before the
                              // stream, which scales the context to points.
                              plotTitle(cr, sweep.title);
                              PlotStream stream(cr, twoPanelPage);
                              std::vector<double> x, gain, boom;
                              for (const SweepPoint& p : sweep.points) {
                                x.push_back(p.value);
                                gain.push_back(p.gainDbd);
                                boom.push_back(p.boomLengthMm / 1000);
                              }
                              axesOf(upperPanel, panels[0], sweptTitle(sweep), "Gain (dBd)");
                              curve(x, gain, firstData);
                              axesOf(lowerPanel, panels[1], sweptTitle(sweep), "Boom length (m)");
                              curve(x, boom, secondData);
                            }});
  return document;
}

Document patternPlot(const std::string& title, std::span<const PatternCut> cuts) {
  if (std::optional<std::string> fault = patternFault(cuts)) throw std::invalid_argument(*fault);
  requirePlots();
  // A span owns nothing, so the page's closure keeps its own copy of the cuts to draw from.
  std::vector<PatternCut> copy(cuts.begin(), cuts.end());
  const std::vector<PolarPanel> panels = patternPanels(cuts);
  const int count = static_cast<int>(copy.size());
  const PointSize size{polarPanelWidth * count, polarPageHeight};
  Document document{title, {}};
  document.pages.push_back({size.mm(), [title, copy, panels, size, count](cairo_t* cr) {
                              plotTitle(cr, title);
                              PlotStream stream(cr, size);
                              for (int i = 0; i < count; ++i)
                                polarPanel(copy[static_cast<size_t>(i)],
                                           panels[static_cast<size_t>(i)], i, count);
                            }});
  return document;
}

Document frequencyPlot(const std::string& title, std::span<const FrequencyPoint> points,
                       double designMhz) {
  if (std::optional<std::string> fault = frequencyFault(points))
    throw std::invalid_argument(*fault);
  if (!finite(designMhz)) throw std::invalid_argument("the design frequency is not a number");
  requirePlots();
  std::vector<FrequencyPoint> copy(points.begin(), points.end());
  const std::vector<PlotPanel> panels = frequencyPanels(points, designMhz);
  Document document{title, {}};
  document.pages.push_back({twoPanelPage.mm(), [title, copy, panels, designMhz](cairo_t* cr) {
                              plotTitle(cr, title);
                              PlotStream stream(cr, twoPanelPage);
                              std::vector<double> x, swr, gain;
                              for (const FrequencyPoint& p : copy) {
                                x.push_back(p.mhz);
                                swr.push_back(p.swr);
                                gain.push_back(p.gainDbi);
                              }
                              const std::string design = "design " + fixed(designMhz, 2) + " MHz";
                              // The rows point at the closure's own vectors, so both panels go
                              // through one loop: SWR above, gain below, in the order
                              // frequencyPanels returns them.
                              const std::pair<Viewport, std::vector<double>*> rows[] = {
                                  {upperPanel, &swr}, {lowerPanel, &gain}};
                              const char* titles[] = {"SWR", "Gain (dBi)"};
                              for (int i = 0; i < 2; ++i) {
                                const PlotPanel& p = panels[static_cast<size_t>(i)];
                                axesOf(rows[i].first, p, "Frequency (MHz)", titles[i]);
                                plcol0(designMark);
                                pllsty(2);
                                // In world coordinates, so the dashed line runs the full height of
                                // the panel; the solid style is put back before the curve.
                                pljoin(designMhz, p.yMin, designMhz, p.yMax);
                                pllsty(1);
                                // SWR is least near the design frequency and gain most: the label
                                // goes where the curve usually is not.
                                double labelY = i == 0 ? p.yMax - (p.yMax - p.yMin) * 0.08
                                                       : p.yMin + (p.yMax - p.yMin) * 0.05;
                                plptex(designMhz + (p.xMax - p.xMin) * 0.01, labelY, 1, 0, 0,
                                       design.c_str());
                                curve(x, *rows[i].second, i == 0 ? firstData : secondData);
                              }
                            }});
  return document;
}

bool plotsAvailable() {
  constexpr int most = 256;
  const char* menus[most];
  const char* names[most];
  const char** menu = menus;
  const char** name = names;
  int count = most;  // in: room for this many; out: how many there are
  plgDevs(&menu, &name, &count);
  // The arrays hold 256 entries, so the loop stops there whatever count comes back.
  for (int i = 0; i < count && i < most; ++i)
    if (std::string_view(names[i]) == "extcairo") return true;
  return false;
}

}  // namespace drawing
