#include <variant>

#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_picture.h"
#include "preview/raster/pdf_render.h"

// Any bytes opened as a PDF: its first page drawn at a thumbnail's size, a
// password tried when it is locked. A page is never larger than the scale
// allows (8 times its size, so not checked against the target) but always
// exactly four bytes a pixel.
QUORIN_FUZZ_HARNESS(pdf) {
  using namespace quorin::preview;
  for (const auto& password : {std::optional<std::string>{}, std::optional<std::string>{"secret"}}) {
    const PdfOutcome outcome = render_pdf_page(picture_bytes(input), 0, 48, password);
    if (const auto* page = std::get_if<RenderedPage>(&outcome)) {
      const DecodedImage& image = page->image;
      if (image.width < 1 || image.height < 1 || page->page_count < 1 ||
          image.pixels.size() != std::size_t{image.width} * image.height * 4) {
        return false;
      }
    }
    if (!std::holds_alternative<PdfLockedOutcome>(outcome)) break;
  }
  return true;
}
