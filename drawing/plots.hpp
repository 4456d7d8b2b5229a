// Plots of plain figures: a Yagi sweep (gain and boom length against the swept value), the
// E- and H-plane patterns as polar plots, and SWR and gain over a frequency span. PLplot draws
// the axes, ticks and numbers on the pages' own cairo context, so a plot is written as PDF,
// SVG or PNG like any other drawing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/page.hpp"

namespace drawing {

struct SweepPoint {
  double value;  // of the swept answer
  double gainDbd;
  double boomLengthMm;
};

struct Sweep {
  std::string title;
  std::string swept;  // what was swept: "number of elements", "design frequency"
  std::string unit;   // its unit ("MHz"), or none
  std::vector<SweepPoint> points;
};

// One cut through a pattern: the gain at each angle, the angles ascending, in degrees from
// the forward direction (drawn at the top, clockwise).
struct PatternCut {
  std::string plane;  // "E-plane", "H-plane"
  std::vector<double> angleDeg, gainDbi;
};

struct FrequencyPoint {
  double mhz, swr, gainDbi;
};

// Where a panel's figures are drawn: the world window [xMin, xMax] x [yMin, yMax] fills the
// rectangle, y upwards.
struct PlotPanel {
  double leftMm, topMm, widthMm, heightMm;
  double xMin, xMax, yMin, yMax;
};

// A polar panel: gain g at angle a is drawn at radius radiusMm x (g - centreDbi) / (topDbi -
// centreDbi) from the centre (the centre for less), a degrees clockwise from straight up.
struct PolarPanel {
  double centreXmm, centreYmm, radiusMm;
  double topDbi, centreDbi;
};

// Where the gain falls 3 dB below the main lobe's maximum, on either side of it.
struct HalfPowerPoints {
  double fromDeg, toDeg;  // fromDeg before the maximum; toDeg after it (past 360 if it wraps)
  double beamwidthDeg;
};
std::optional<HalfPowerPoints> halfPowerPoints(const PatternCut& cut);

// What makes figures unfit for a plot (none, not numbers, lengths that differ), or nothing.
std::optional<std::string> sweepFault(const Sweep& sweep);
std::optional<std::string> patternFault(std::span<const PatternCut> cuts);
std::optional<std::string> frequencyFault(std::span<const FrequencyPoint> points);

// The panels as the plots draw them: gain above boom length; one polar panel a cut, side by
// side; SWR above gain. The figures must have no fault.
std::vector<PlotPanel> sweepPanels(const Sweep& sweep);
std::vector<PolarPanel> patternPanels(std::span<const PatternCut> cuts);
std::vector<PlotPanel> frequencyPanels(std::span<const FrequencyPoint> points, double designMhz);

// Each throws std::invalid_argument for figures with a fault, std::runtime_error where PLplot
// cannot draw on cairo (plotsAvailable). PLplot keeps one state for the process: draw plots
// from one thread at a time.
Document sweepPlot(const Sweep& sweep);
Document patternPlot(const std::string& title, std::span<const PatternCut> cuts);
Document frequencyPlot(const std::string& title, std::span<const FrequencyPoint> points,
                       double designMhz);

// Whether PLplot can draw on a cairo context here (its cairo driver is installed).
bool plotsAvailable();

}  // namespace drawing
