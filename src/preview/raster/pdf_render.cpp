/*
 * Turns one page of an in-memory PDF into an RGBA picture through poppler. render_pdf_page opens
 * the document, using the password only if the file is locked, lets page_pixel_size work out the
 * pixel size and scale, and has the library draw at the matching resolution. The drawn words are
 * then copied into a white buffer of exactly that size. Each way of stopping early ends in one of
 * two outcomes: locked, which a caller can answer with another password, or failed.
 */
#include "preview/raster/pdf_render.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include "base/log.h"

namespace quorin::preview {

namespace {

// The library's own diagnostics are about the document; they go to the
// log's finest level (they never hold the password).
void library_message(const std::string& message, void*) {
  base::log_record(base::LogLevel::Debug, message);
}

int rotation_degrees(poppler::page::orientation_enum orientation) {
  switch (orientation) {
    case poppler::page::landscape: return 90;
    case poppler::page::upside_down: return 180;
    case poppler::page::seascape: return 270;
    default: return 0;
  }
}

// Tries without a password first, so one given for an unencrypted file is simply ignored. A null
// result alone does not say why: `locked` separates a document that wants a password from one that
// cannot be read.
std::unique_ptr<poppler::document> open_document(std::span<const std::uint8_t> bytes,
                                                 const std::optional<std::string>& password, bool& locked) {
  locked = false;
  const char* data = reinterpret_cast<const char*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_raw_data(data, length));
  if (!doc || !doc->is_locked()) return doc;
  // A password holding a zero byte cannot be the one the document takes.
  if (!password || password->empty() || password->find('\0') != std::string::npos) {
    locked = true;
    return nullptr;
  }
  // The same string is offered as owner and as user password, so either kind opens the document.
  doc.reset(poppler::document::load_from_raw_data(data, length, *password, *password));
  if (!doc || doc->is_locked()) {
    // A document that loads but stays locked means the password was refused; no document at all is
    // a plain failure.
    locked = doc != nullptr;
    return nullptr;
  }
  return doc;
}

}  // namespace

std::optional<PagePixels> page_pixel_size(double width, double height, int rotation, std::uint32_t target_px) {
  // This check also keeps the division by the longer side below away from zero and NaN.
  if (!std::isfinite(width) || !std::isfinite(height) || width <= 0.0 || height <= 0.0) return std::nullopt;
  // The remainder of a negative number is negative in C++, so a full turn is added: -90 becomes
  // 270.
  const int r = ((rotation % 360) + 360) % 360;
  const bool turned = r == 90 || r == 270;
  const double out_w = turned ? height : width;
  const double out_h = turned ? width : height;
  // A page of 612 × 792 points at target 396 gets scale 0.5 and 306 × 396 pixels, or 396 × 306
  // when turned. A 10 × 10 page at target 256 would need 25.6, is held to 8 and comes out 80 × 80,
  // short of the target.
  const double scale = std::clamp(static_cast<double>(target_px) / std::max(width, height), 0.02, 8.0);
  // A very thin page could round to zero pixels, so each side is at least 1.
  const auto side = [&](double v) { return static_cast<std::uint32_t>(std::max(1.0, std::round(v * scale))); };
  return PagePixels{side(out_w), side(out_h), scale};
}

PdfOutcome render_pdf_page(std::span<const std::uint8_t> bytes, std::uint16_t page, std::uint32_t target_px,
                           const std::optional<std::string>& password) {
  // The initialiser of a function-local static runs once, even with several threads, so the
  // handler is in place before the first document is opened.
  static const bool quiet = [] {
    poppler::set_debug_error_function(&library_message, nullptr);
    return true;
  }();
  (void)quiet;
  // The library takes the length as an int, and open_document narrows it without a check of its
  // own.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return PdfFailed{};
  bool locked = false;
  const auto doc = open_document(bytes, password, locked);
  if (locked) return PdfLockedOutcome{};
  if (!doc) return PdfFailed{};
  const int pages = doc->pages();
  if (pages <= 0 || page >= pages) return PdfFailed{};
  const auto page_count = static_cast<std::uint16_t>(std::min(pages, int{kMaxPageCount}));
  const std::unique_ptr<poppler::page> p(doc->create_page(page));
  if (!p) return PdfFailed{};
  const poppler::rectf box = p->page_rect(poppler::media_box);
  const auto size = page_pixel_size(box.width(), box.height(), rotation_degrees(p->orientation()), target_px);
  if (!size) return PdfFailed{};

  poppler::page_renderer renderer;
  renderer.set_paper_color(0xffffffff);
  renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
  renderer.set_image_format(poppler::image::format_argb32);
  // PDF points are 1/72 inch, so 72 dpi draws one pixel a point and the scale carries over
  // directly.
  const double dpi = 72.0 * size->scale;
  const poppler::image img = renderer.render_page(p.get(), dpi, dpi, 0, 0, static_cast<int>(size->width),
                                                  static_cast<int>(size->height));
  if (!img.is_valid() || img.format() != poppler::image::format_argb32) return PdfFailed{};

  // The page on white; rows the library drew fewer of stay white.
  RenderedPage out{DecodedImage{std::vector<std::uint8_t>(std::size_t{size->width} * size->height * 4, 255),
                                size->width, size->height},
                   page_count};
  const auto rows = std::min<std::uint32_t>(size->height, static_cast<std::uint32_t>(std::max(img.height(), 0)));
  const auto cols = std::min<std::uint32_t>(size->width, static_cast<std::uint32_t>(std::max(img.width(), 0)));
  for (std::uint32_t y = 0; y < rows; ++y) {
    // Rows are stepped by the library's own stride, which need not equal width times 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(img.const_data() + std::size_t(y) * img.bytes_per_row());
    std::uint8_t* dst = out.image.pixels.data() + std::size_t{y} * size->width * 4;
    for (std::uint32_t x = 0; x < cols; ++x) {
      const std::uint32_t px = row[x];
      // Each pixel is one 32-bit word with alpha in the top byte, then red, green and blue.
      // Shifting the word gives R, G, B order on any byte order.
      dst[x * 4 + 0] = static_cast<std::uint8_t>(px >> 16);
      dst[x * 4 + 1] = static_cast<std::uint8_t>(px >> 8);
      dst[x * 4 + 2] = static_cast<std::uint8_t>(px);
      dst[x * 4 + 3] = 255;
    }
  }
  return out;
}

}  // namespace quorin::preview
