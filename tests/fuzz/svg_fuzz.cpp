#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_picture.h"
#include "preview/raster/svg_render.h"

// Any bytes drawn as an SVG drawing (compressed too) at a thumbnail's size.
QUORIN_FUZZ_HARNESS(svg) {
  constexpr std::uint32_t kTarget = 48;
  return fits_request(quorin::preview::render_svg(picture_bytes(input), kTarget), kTarget);
}
