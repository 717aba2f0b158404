#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "preview/raster/decoded_image.h"

namespace quorin::preview {

inline constexpr std::uint16_t kMaxPageCount = 65535;

struct RenderedPage {
  DecodedImage image;
  std::uint16_t page_count = 0;  // the document's, at most 65535
};
struct PdfLockedOutcome {};  // encrypted; no password given, or it was refused
struct PdfFailed {};
using PdfOutcome = std::variant<RenderedPage, PdfLockedOutcome, PdfFailed>;

// The pixel size of a page of w × h points shown at `target_px`: the scale
// fits the longer side to the target, held within 0.02 … 8; a page turned
// by 90 or 270 degrees swaps its sides.
struct PagePixels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  double scale = 0.0;
  bool operator==(const PagePixels&) const = default;
};
std::optional<PagePixels> page_pixel_size(double width, double height, int rotation, std::uint32_t target_px);

// Renders page `page` (0-based) of a PDF held in memory on white paper.
// The password is only ever handed to the PDF library, never logged.
PdfOutcome render_pdf_page(std::span<const std::uint8_t> bytes, std::uint16_t page, std::uint32_t target_px,
                           const std::optional<std::string>& password);

}  // namespace quorin::preview
