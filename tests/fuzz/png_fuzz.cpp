#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_picture.h"
#include "preview/raster/image_decode.h"

// Any bytes decoded as a Png picture, at a thumbnail's size and at the
// stored size of a small picture.
QUORIN_FUZZ_HARNESS(png) {
  using namespace quorin::preview;
  for (const std::uint32_t target : {48U, 4096U}) {
    if (!fits_request(decode_image_as(ImageFormat::Png, picture_bytes(input), target), target)) return false;
  }
  return true;
}
