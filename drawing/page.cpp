/*
 * Renders a document's pages, each a callback that draws in millimetres, to PDF, SVG or PNG and
 * hands the bytes to a sink. PDF keeps the pages apart, while SVG and PNG stack them into one
 * picture. PDF and PNG bytes stream to the sink as cairo makes them; the SVG text is collected
 * first because its root element is rewritten. Errors come back as text, and an empty optional
 * means success. The renderers count on render having refused a document without pages.
 */
#include "drawing/page.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace drawing {

namespace {

constexpr PageSize a4{210, 297};
// Inches turned into millimetres: 215.9 by 279.4.
constexpr PageSize letter{8.5 * 25.4, 11 * 25.4};

// Passed to cairo as an untyped closure. It owns neither pointer, and it must live until the
// surface is finished, since cairo may still write then.
struct Output {
  const Sink* sink;
  std::string* buffer;  // SVG: collected whole, to be measured in mm before it goes out
};

// cairo's write callback. A sink that returns false becomes a write error, which cairo keeps as
// its status and failure later puts into words.
cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
  Output& out = *static_cast<Output*>(closure);
  std::string_view bytes(reinterpret_cast<const char*>(data), length);
  if (out.buffer) {
    out.buffer->append(bytes);
    return CAIRO_STATUS_SUCCESS;
  }
  return (*out.sink)(bytes) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The pages one below the other, each clipped to itself, in the context's unit per mm.
void drawStacked(cairo_t* cr, const Document& document, double unitsPerMm) {
  double top = 0;
  for (const Page& page : document.pages) {
    cairo_save(cr);
    // The scale comes before the shift so that `top` counts in millimetres: after one A4 portrait
    // page the next starts at 297, whatever the output's unit. The save and restore around each
    // page keep the scale and the clip from carrying over.
    cairo_scale(cr, unitsPerMm, unitsPerMm);
    cairo_translate(cr, 0, top);
    cairo_rectangle(cr, 0, 0, page.size.widthMm, page.size.heightMm);
    cairo_clip(cr);
    page.draw(cr);
    cairo_restore(cr);
    top += page.size.heightMm;
  }
}

// As wide as the widest page and as high as all together: three A4 landscape pages need 297 by 630
// mm.
PageSize stackedSize(const Document& document) {
  PageSize size{0, 0};
  for (const Page& page : document.pages) {
    size.widthMm = std::max(size.widthMm, page.size.widthMm);
    size.heightMm += page.size.heightMm;
  }
  return size;
}

std::string mm(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3fmm", value);
  return text;
}

// Builds a new string in one pass, so the ampersands of the entities it writes are not escaped
// again. Bytes of UTF-8 characters pass through unchanged.
std::string xmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// cairo gives the root element's size in points (or, in some versions, in the wrong unit): it
// becomes millimetres, and a title and the printed page size follow the root element.
bool measureInMm(std::string& svg, PageSize whole, PageSize firstPage, std::string_view title) {
  size_t root = svg.find("<svg");
  size_t end = root == std::string::npos ? root : svg.find('>', root);
  if (end == std::string::npos) return false;
  // Each name includes the opening quote, so the value starts right after it and runs to the next
  // quote.
  for (auto [name, value] : {std::pair{"width=\"", whole.widthMm}, {"height=\"", whole.heightMm}}) {
    size_t at = svg.find(name, root);
    size_t close = at == std::string::npos ? at : svg.find('"', at + std::strlen(name));
    // A match past the root's closing bracket belongs to some other element, and changing that
    // would spoil the drawing.
    if (close == std::string::npos || close > end) return false;
    size_t from = at + std::strlen(name);
    std::string text = mm(value);
    svg.replace(from, close - from, text);
    // The new text may differ in length from the old, which moves the bracket; `root` lies before
    // the change and stays valid.
    end = svg.find('>', root);
  }
  // The title is free text and would break the XML if it held a bare < or &. The print size is the
  // first page's, not that of the whole stack.
  std::string head = "\n<title>" + xmlEscaped(title) +
                     "</title>\n<style>@page { size: " + mm(firstPage.widthMm) + " " +
                     mm(firstPage.heightMm) + "; margin: 0 }</style>";
  svg.insert(end + 1, head);
  return true;
}

std::optional<std::string> failure(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
  if (status == CAIRO_STATUS_WRITE_ERROR) return std::string("the drawing could not be written");
  return std::string("the drawing failed: ") + cairo_status_to_string(status);
}

// SOURCE_DATE_EPOCH's time as a PDF's creation date (ISO 8601, UTC), so that a PDF can be
// made again byte for byte; nothing when it is not set to a number of seconds.
std::optional<std::string> sourceDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) return std::nullopt;
  char* end = nullptr;
  // strtoll reports a number out of range through errno but does not clear it on success, so an
  // older error would be taken for its own.
  errno = 0;
  long long seconds = std::strtoll(epoch, &end, 10);
  // Text after the digits fails the test on `end`, so "12x" gives no date; "86400" gives
  // 1970-01-02T00:00:00Z.
  if (errno != 0 || *end != '\0' || seconds < 0) return std::nullopt;
  std::time_t at = static_cast<std::time_t>(seconds);
  std::tm t{};
  if (!gmtime_r(&at, &t)) return std::nullopt;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &t);
  return std::string(text);
}

std::optional<std::string> renderPdf(const Document& document, const Sink& sink) {
  Output out{&sink, nullptr};
  const PageSize first = document.pages.front().size;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      writeBytes, &out, first.widthMm * pointsPerMm, first.heightMm * pointsPerMm);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.title.c_str());
  if (std::optional<std::string> date = sourceDate())
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date->c_str());
  cairo_t* cr = cairo_create(surface);
  for (const Page& page : document.pages) {
    // The size must be set before anything is drawn on the page. This is what lets pages of
    // different sizes share a document.
    cairo_pdf_surface_set_size(surface, page.size.widthMm * pointsPerMm,
                               page.size.heightMm * pointsPerMm);
    // Without the restore the scale would multiply from page to page.
    cairo_save(cr);
    cairo_scale(cr, pointsPerMm, pointsPerMm);
    page.draw(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
  }
  // The context's status must be read before it is destroyed. Finishing the surface writes out
  // what is left and can fail too, so the surface is asked next, but an earlier error is the one
  // reported.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return failure(status);
}

std::optional<std::string> renderSvg(const Document& document, const Sink& sink) {
  std::string svg;
  Output out{&sink, &svg};
  const PageSize whole = stackedSize(document);
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(
      writeBytes, &out, whole.widthMm * pointsPerMm, whole.heightMm * pointsPerMm);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  // Matches the size given above in points, so that one unit of the drawing is one point.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
  cairo_t* cr = cairo_create(surface);
  drawStacked(cr, document, pointsPerMm);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // Returns before the sink has had any bytes, as they are all still in `svg`; an SVG that fails
  // to draw leaves no partial output.
  if (status != CAIRO_STATUS_SUCCESS) return failure(status);
  if (!measureInMm(svg, whole, document.pages.front().size, document.title))
    return std::string("the drawing failed: no SVG root element");
  return sink(svg) ? std::nullopt : failure(CAIRO_STATUS_WRITE_ERROR);
}

std::optional<std::string> renderPng(const Document& document, const Sink& sink, double dotsPerMm) {
  const PageSize whole = stackedSize(document);
  // Rounded up so that a part of a pixel at the edge is kept.
  const double width = std::ceil(whole.widthMm * dotsPerMm);
  const double height = std::ceil(whole.heightMm * dotsPerMm);
  constexpr double largest = 32767;  // cairo's image limit, each way
  // Written as a negated test so that a NaN is refused as well. At 10 dots per mm, 15 stacked A4
  // landscape pages are 31500 pixels high and fit; 16 would be 33600.
  if (!(width >= 1 && height >= 1 && width <= largest && height <= largest))
    return std::string("the drawing is too large for one PNG picture");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width),
                                                        static_cast<int>(height));
  cairo_t* cr = cairo_create(surface);
  // A new image surface of this format is black, so the paper has to be painted before the pages.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  drawStacked(cr, document, dotsPerMm);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  Output out{&sink, nullptr};
  if (status == CAIRO_STATUS_SUCCESS)
    status = cairo_surface_write_to_png_stream(surface, writeBytes, &out);
  cairo_surface_destroy(surface);
  return failure(status);
}

}  // namespace

// Names match exactly and in lower case: "PDF" gives nothing.
std::optional<Format> formatNamed(std::string_view name) {
  if (name == "pdf") return Format::Pdf;
  if (name == "svg") return Format::Svg;
  if (name == "png") return Format::Png;
  return std::nullopt;
}

std::optional<Paper> paperNamed(std::string_view name) {
  if (name == "a4") return Paper::A4;
  if (name == "letter") return Paper::Letter;
  return std::nullopt;
}

PageSize portrait(Paper paper) {
  return paper == Paper::A4 ? a4 : letter;
}

PageSize landscape(Paper paper) {
  PageSize size = portrait(paper);
  return {size.heightMm, size.widthMm};
}

// Keeps a reference, so the string must outlive the sink. Bytes are added after what it already
// holds.
Sink appendTo(std::string& out) {
  return [&out](std::string_view bytes) {
    out.append(bytes);
    return true;
  };
}

// The descriptor is borrowed and stays open afterwards. One write may take only part of the bytes,
// so the loop goes on with the rest; a call interrupted by a signal is tried again, and any other
// error, or no progress, ends in false.
Sink writeTo(int fd) {
  return [fd](std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t written = ::write(fd, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  };
}

std::optional<std::string> render(const Document& document, Format format, const Sink& sink,
                                  const RenderOptions& options) {
  // Must come before the switch, as renderPdf and renderSvg read the first page without a check.
  if (document.pages.empty()) return std::string("the drawing has no page");
  switch (format) {
    case Format::Pdf: return renderPdf(document, sink);
    case Format::Svg: return renderSvg(document, sink);
    case Format::Png: return renderPng(document, sink, options.pngDotsPerMm);
  }
  // Reached only by a value outside the enumeration's three cases.
  return std::string("unknown format");
}

}  // namespace drawing

#if defined(SUITE_SANITIZED)
// Under LeakSanitizer: fontconfig keeps its font lists and patterns for the life of the
// process, by design, and frees them only on a call to FcFini that cairo and PLplot's text
// do not make. What it keeps is not a leak of the suite's, in a program or in a test.
extern "C" const char* __lsan_default_suppressions();
// The sanitizer's runtime finds this hook by its unmangled name, so the name and the C linkage
// must stay as they are.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
// ...and says nothing of them, so that a program's standard error stays its own.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
