#include "reports/pdf_document.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>

#include "basics/plain_text.h"
#include "platform/cp437.h"
#include "platform/errors.h"

namespace tallix::reports {
namespace {

// Sheet geometry, in points.
struct PaperSize {
  double width;
  double height;
};
constexpr PaperSize kA4{595.28, 841.89};
constexpr PaperSize kLetter{612, 792};
constexpr double kMargin = 42;     // above the heading and below the last line
constexpr double kLinePitch = 12;  // from one line to the next
constexpr int kHeadingLines = 2;   // the heading and the space under it
constexpr int kColumns = pageWidth;

PaperSize sizeOf(Paper paper) {
  return paper == Paper::letter ? kLetter : kA4;
}

template <typename T, void (*release)(T*)>
struct Releaser {
  void operator()(T* object) const { release(object); }
};
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPattern, FcPatternDestroy>>;
using FontFace =
    std::unique_ptr<cairo_font_face_t, Releaser<cairo_font_face_t, cairo_font_face_destroy>>;
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_t, cairo_destroy>>;

// A monospaced font as fontconfig matches "monospace" on this machine.
FontFace monospacedFont() {
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("monospace:spacing=mono")));
  if (!wanted) throw std::bad_alloc();
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
  int spacing = FC_PROPORTIONAL;
  if (!found || result != FcResultMatch ||
      FcPatternGetInteger(found.get(), FC_SPACING, 0, &spacing) != FcResultMatch ||
      spacing != FC_MONO) {
    throw platform::RunTimeError(
        platform::error::deviceUnavailable,
        "no monospaced font found through fontconfig (Debian: fonts-dejavu-core)");
  }
  FontFace face(cairo_ft_font_face_create_for_pattern(found.get()));
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
  return face;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

void check(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  if (status == CAIRO_STATUS_NO_MEMORY || status == CAIRO_STATUS_WRITE_ERROR) {
    throw platform::RunTimeError(platform::error::outOfMemory, "the PDF document");
  }
  throw platform::RunTimeError(platform::error::deviceIoError,
                               std::string("the PDF document: ") + cairo_status_to_string(status));
}

// Draws sheets of lines, each character in its own column whatever width the
// font gives it, so that columns line up exactly as on the printed page.
class SheetWriter {
 public:
  SheetWriter(cairo_t* cr, double left) : cr_(cr), left_(left) {}

  // The code page 437 text from the column (counted from 0) on the line
  // whose baseline is at y.
  void text(int column, double y, std::string_view cp437) {
    if (cp437.find_first_not_of(' ') == std::string_view::npos) return;
    utf8_ = platform::cp437ToUtf8(cp437);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    check(cairo_scaled_font_text_to_glyphs(font, 0, y, utf8_.data(), static_cast<int>(utf8_.size()),
                                           &glyphs, &glyphCount, &clusters, &clusterCount, &flags));
    // One cluster per character: its glyphs start at the character's column.
    int glyph = 0;
    for (int c = 0; c < clusterCount; ++c) {
      const double x = left_ + (column + c) * pdfColumnPitch;
      for (int g = 0; g < clusters[c].num_glyphs; ++g, ++glyph) glyphs[glyph].x = x;
    }
    cairo_show_text_glyphs(cr_, utf8_.data(), static_cast<int>(utf8_.size()), glyphs, glyphCount,
                           clusters, clusterCount, flags);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
    check(cairo_status(cr_));
  }

 private:
  cairo_t* cr_;
  double left_;
  std::string utf8_;
};

// The heading's right part, "Standings  Page 2 of 3", and as much of the
// left part as leaves two blanks before it.
std::string headingLine(const SheetHeading& heading, std::size_t sheet, std::size_t sheets) {
  const std::string right =
      heading.report + "  Page " + std::to_string(sheet) + " of " + std::to_string(sheets);
  const std::size_t room = right.size() + 2 < kColumns ? kColumns - right.size() - 2 : 0;
  const std::string line = basics::fittedLeft(
      heading.left.substr(0, room), kColumns - std::min<std::size_t>(right.size(), kColumns));
  return line + right;
}

}  // namespace

int linesPerSheet(Paper paper) {
  const double usable = sizeOf(paper).height - 2 * kMargin;
  return static_cast<int>(usable / kLinePitch) - kHeadingLines;
}

namespace {

// The heading a sheet that starts at lines[begin] repeats: the lines of the
// heading of begin's section, when begin is under it and not one of them.
std::pair<std::size_t, std::size_t> repeatedHeading(const std::vector<PrintedLine>& lines,
                                                    std::size_t begin) {
  if (begin == 0 || begin >= lines.size()) return {0, 0};
  const int section = lines[begin].section;
  if (section < 0 || lines[begin].heading) return {0, 0};
  std::size_t last = begin;
  while (last > 0 && !(lines[last - 1].heading && lines[last - 1].section == section)) --last;
  std::size_t first = last;
  while (first > 0 && lines[first - 1].heading && lines[first - 1].section == section) --first;
  return first < last ? std::pair{first, last} : std::pair<std::size_t, std::size_t>{0, 0};
}

}  // namespace

std::vector<SheetLines> sheetsOf(const std::vector<PrintedLine>& lines, int perSheet) {
  std::size_t end = lines.size();
  while (end > 0 && lines[end - 1].text.find_first_not_of(' ') == std::string::npos) --end;
  const auto capacity = static_cast<std::size_t>(std::max(perSheet, 1));
  std::vector<SheetLines> sheets;
  std::size_t begin = 0;
  do {
    auto [headingBegin, headingEnd] = repeatedHeading(lines, begin);
    // A heading that leaves no room on the sheet is not repeated.
    if (headingEnd - headingBegin >= capacity) headingBegin = headingEnd = 0;
    const std::size_t room = capacity - (headingEnd - headingBegin);
    std::size_t stop = std::min(begin + room, end);
    if (stop < end) {
      std::size_t kept = stop;
      while (kept > begin && lines[kept - 1].keepWithNext) --kept;
      if (kept > begin) stop = kept;
    }
    sheets.push_back({begin, stop, headingBegin, headingEnd});
    begin = stop;
  } while (begin < end);
  return sheets;
}

std::string pdfDocument(const std::vector<PrintedLine>& lines, const SheetHeading& heading,
                        Paper paper) {
  const PaperSize size = sizeOf(paper);
  const FontFace font = monospacedFont();
  std::string document;
  Surface surface(
      cairo_pdf_surface_create_for_stream(appendBytes, &document, size.width, size.height));
  check(cairo_surface_status(surface.get()));
  const std::string title = platform::cp437ToUtf8(heading.left + " - " + heading.report);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "TALLIX");
  {
    Context cr(cairo_create(surface.get()));
    check(cairo_status(cr.get()));
    cairo_set_font_face(cr.get(), font.get());
    // The font size that makes the font's own advance the column pitch, so
    // that the letters sit in their columns as the font means them to.
    cairo_set_font_size(cr.get(), 1);
    cairo_text_extents_t zero{};
    cairo_text_extents(cr.get(), "0", &zero);
    const double fontSize = zero.x_advance > 0 ? pdfColumnPitch / zero.x_advance : 10;
    cairo_set_font_size(cr.get(), fontSize);
    cairo_font_extents_t extents{};
    cairo_font_extents(cr.get(), &extents);
    check(cairo_status(cr.get()));

    // About centred, a quarter column past a whole number of columns from
    // the sheet's edge: a text tool that counts columns from the edge then
    // never finds a character on the half between two.
    const double left =
        (std::floor((size.width - kColumns * pdfColumnPitch) / 2 / pdfColumnPitch) + 0.25) *
        pdfColumnPitch;
    SheetWriter writer(cr.get(), left);
    const std::vector<SheetLines> sheets = sheetsOf(lines, linesPerSheet(paper));
    for (std::size_t s = 0; s < sheets.size(); ++s) {
      const double top = kMargin + extents.ascent;
      cairo_set_source_rgb(cr.get(), 0, 0, 0);
      writer.text(0, top, headingLine(heading, s + 1, sheets.size()));
      // A hairline under the heading, which text tools do not see.
      const double rule = top + extents.descent + 1.5;
      cairo_set_line_width(cr.get(), 0.5);
      cairo_move_to(cr.get(), left, rule);
      cairo_line_to(cr.get(), left + kColumns * pdfColumnPitch, rule);
      cairo_stroke(cr.get());
      // The column headings the sheet repeats, then its own lines.
      std::size_t row = kHeadingLines;
      const auto show = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i, ++row) {
          writer.text(0, top + static_cast<double>(row) * kLinePitch, lines[i].text);
        }
      };
      show(sheets[s].headingBegin, sheets[s].headingEnd);
      show(sheets[s].begin, sheets[s].end);
      cairo_show_page(cr.get());
      check(cairo_status(cr.get()));
    }
  }
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()));
  return document;
}

}  // namespace tallix::reports
