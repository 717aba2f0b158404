/*
 * Decodes the first image of an in-memory TIFF to RGBA. libtiff works on files, so the callbacks
 * here present the byte span as a read-only one, with MemoryFile holding the position that reads
 * and seeks share. decode_tiff checks the size, lets libtiff convert the pixels, then turns
 * associated alpha into straight alpha.
 */
#include <tiffio.h>

#include <algorithm>
#include <cstring>

#include "preview/raster/raster_decoders.h"
#include "preview/raster/straight_alpha.h"

namespace quorin::preview {

namespace {

struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  toff_t at = 0;
};

tsize_t read_proc(thandle_t h, tdata_t into, tsize_t size) {
  auto* f = static_cast<MemoryFile*>(h);
  // A seek may have left the position past the end; this test keeps the subtraction below from
  // wrapping.
  if (size <= 0 || f->at >= f->bytes.size()) return 0;
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), f->bytes.size() - f->at);
  std::memcpy(into, f->bytes.data() + f->at, n);
  f->at += n;
  return static_cast<tsize_t>(n);
}
tsize_t write_proc(thandle_t, tdata_t, tsize_t) { return 0; }
toff_t seek_proc(thandle_t h, toff_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(h);
  toff_t base = 0;
  if (whence == SEEK_CUR) base = f->at;
  if (whence == SEEK_END) base = f->bytes.size();
  // The position is unsigned, so a negative offset arrives as a huge value and the addition wraps
  // back to the right place.
  f->at = base + offset;
  return f->at;
}
int close_proc(thandle_t) { return 0; }
toff_t size_proc(thandle_t h) { return static_cast<MemoryFile*>(h)->bytes.size(); }
// Returning 0 says that mapping is not available, so data comes through read_proc.
int map_proc(thandle_t, tdata_t*, toff_t*) { return 0; }
void unmap_proc(thandle_t, tdata_t, toff_t) {}

// libtiff's messages are about the file, not the program: kept quiet.
void quiet(const char*, const char*, va_list) {}

}  // namespace

std::optional<DecodedImage> decode_tiff(std::span<const std::uint8_t> bytes) {
  // These handlers are global to libtiff, so they affect its other users in the process as well.
  static const bool silenced = [] {
    TIFFSetErrorHandler(&quiet);
    TIFFSetWarningHandler(&quiet);
    return true;
  }();
  (void)silenced;
  // libtiff keeps a pointer to this object, so it must outlive `tif`.
  MemoryFile file{bytes};
  TIFF* tif = TIFFClientOpen("preview", "rm", &file, &read_proc, &write_proc, &seek_proc, &close_proc, &size_proc,
                             &map_proc, &unmap_proc);
  if (!tif) return std::nullopt;
  std::optional<DecodedImage> out;
  std::uint32_t width = 0, height = 0;
  char message[1024] = {};
  TIFFRGBAImage img;
  // The order matters: the size is checked before libtiff prepares the conversion, and
  // TIFFRGBAImageBegin comes last so that TIFFRGBAImageEnd runs only after it succeeded.
  if (TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) && TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height) &&
      within_image_caps(width, height) && within_held_budget(width, height) && TIFFRGBAImageOK(tif, message) && TIFFRGBAImageBegin(&img, tif, 0, message)) {
    // The rows stay in their stored order: the orientation tag is not applied.
    img.req_orientation = img.orientation;
    DecodedImage image{std::vector<std::uint8_t>(std::size_t{width} * height * 4), width, height};
    if (TIFFRGBAImageGet(&img, reinterpret_cast<std::uint32_t*>(image.pixels.data()), width, height)) {
      // The raster holds R, G, B, A bytes with associated alpha.
      make_straight_alpha(image.pixels);
      out = std::move(image);
    }
    TIFFRGBAImageEnd(&img);
  }
  TIFFClose(tif);
  return out;
}

}  // namespace quorin::preview
