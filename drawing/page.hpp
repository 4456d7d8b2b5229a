// Pages drawn in millimetres and written as PDF, SVG or PNG through one drawing path: each
// page is a function that draws on a cairo context whose unit is 1 mm, and one renderer turns
// the same pages into any of the three formats, writing to a sink (a string, a descriptor).
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {

// Exactly: a point is 1/72 inch and an inch 25.4 mm.
inline constexpr double pointsPerMm = 72.0 / 25.4;

enum class Format { Pdf, Svg, Png };
// "pdf", "svg", "png"; nothing for any other name.
std::optional<Format> formatNamed(std::string_view name);

enum class Paper { A4, Letter };
// "a4", "letter"; nothing for any other name.
std::optional<Paper> paperNamed(std::string_view name);

struct PageSize {
  double widthMm, heightMm;
};
// Portrait: A4 210 x 297 mm, Letter 8.5 x 11 in.
PageSize portrait(Paper paper);
PageSize landscape(Paper paper);

// One page: its size, and what is on it, drawn with the context's unit at 1 mm and the origin
// at the top left corner of the page.
struct Page {
  PageSize size;
  std::function<void(cairo_t*)> draw;
};

struct Document {
  std::string title;  // the PDF's title and the SVG's <title>
  std::vector<Page> pages;
};

// Where the bytes go; false when they could not be written.
using Sink = std::function<bool(std::string_view bytes)>;
Sink appendTo(std::string& out);
Sink writeTo(int fd);  // every byte, however many writes it takes

struct RenderOptions {
  double pngDotsPerMm = 6;  // about 150 dots an inch
};

// A PDF has a page for each page of the document. SVG and PNG are one picture: the pages one
// below the other, the SVG measured in mm (a browser prints it page by page at 1:1, its
// @page size that of the first page). Nothing when all is written, else why not.
std::optional<std::string> render(const Document& document, Format format, const Sink& sink,
                                  const RenderOptions& options = {});

}  // namespace drawing
