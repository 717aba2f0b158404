/*
 * Decodes the first image of a GIF from memory onto a clear RGBA canvas of the screen's size.
 * giflib pulls its bytes through read_memory(), and decode_gif() walks the records in order,
 * keeping the transparent index from a graphics control extension until the image it applies to
 * arrives. read_first_image() then paints that image's rows at its offset. A read error or the end
 * of the file before a whole image gives none.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "preview/raster_decoders.h"

namespace quorin::preview {

namespace {

// `at` never passes the end of `bytes`, so the remaining size in read_memory() can't wrap below
// zero.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// Gives fewer bytes than wanted at the end of the data, which giflib takes as a failed read.
int read_memory(GifFileType* gif, GifByteType* into, int wanted) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)),
                                               reader->bytes.size() - reader->at);
  std::memcpy(into, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

// Closes the file on every way out of decode_gif(); it holds null when opening failed.
struct GifCloser {
  GifFileType* gif;
  ~GifCloser() {
    int error = 0;
    if (gif) DGifCloseFile(gif, &error);
  }
};

// Paints the first image's rows onto the screen-sized canvas; a colour
// index equal to the transparent one leaves the canvas clear.
bool read_first_image(GifFileType* gif, int transparent, DecodedImage& canvas) {
  if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
  const GifImageDesc& desc = gif->Image;
  // The image's own colour map goes before the one shared by the screen.
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
  // The image's size is separate from the screen's and sets the line buffer's length, so it has
  // its own check.
  if (!map || desc.Width <= 0 || desc.Height <= 0 || !within_image_caps(desc.Width, desc.Height, 1)) return false;
  std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
  const auto paint_row = [&](int row) {
    const int y = desc.Top + row;
    // An image may reach past the screen. Its hidden rows are still decoded, since the rows follow
    // each other in the stream, but they are not painted.
    if (y < 0 || y >= static_cast<int>(canvas.height)) return;
    for (int i = 0; i < desc.Width; ++i) {
      const int x = desc.Left + i;
      // An index past the colour map is left clear too, as it has no colour to look up.
      if (x < 0 || x >= static_cast<int>(canvas.width) || line[i] == transparent || line[i] >= map->ColorCount) continue;
      const GifColorType& c = map->Colors[line[i]];
      std::uint8_t* p = canvas.pixels.data() + (std::size_t{static_cast<std::uint32_t>(y)} * canvas.width + x) * 4;
      p[0] = c.Red;
      p[1] = c.Green;
      p[2] = c.Blue;
      p[3] = 255;
    }
  };
  if (desc.Interlace) {
    // Interlaced rows are stored in four passes: with 10 rows the order is 0, 8, then 4, then 2,
    // 6, then 1, 3, 5, 7, 9.
    constexpr int kStart[4] = {0, 4, 2, 1};
    constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int row = kStart[pass]; row < desc.Height; row += kStep[pass]) {
        if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
        paint_row(row);
      }
    }
  } else {
    for (int row = 0; row < desc.Height; ++row) {
      if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
      paint_row(row);
    }
  }
  return true;
}

}  // namespace

std::optional<DecodedImage> decode_gif(std::span<const std::uint8_t> bytes) {
  MemoryReader reader{bytes};
  int error = 0;
  GifCloser file{DGifOpen(&reader, &read_memory, &error)};
  GifFileType* gif = file.gif;
  if (!gif || !within_image_caps(gif->SWidth, gif->SHeight)) return std::nullopt;
  DecodedImage canvas{std::vector<std::uint8_t>(std::size_t(gif->SWidth) * gif->SHeight * 4, 0),
                      static_cast<std::uint32_t>(gif->SWidth), static_cast<std::uint32_t>(gif->SHeight)};
  // No colour index is -1, so nothing is transparent until an extension says so.
  int transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) return std::nullopt;
    if (type == IMAGE_DESC_RECORD_TYPE) {
      if (!read_first_image(gif, transparent, canvas)) return std::nullopt;
      return canvas;
    }
    if (type == TERMINATE_RECORD_TYPE) return std::nullopt;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return std::nullopt;
      // The first byte of a block is its length, and the data starts after it.
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
      }
      // The extension's remaining blocks must be read up to the null one before the next record
      // can be.
      while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return std::nullopt;
      }
    }
  }
}

}  // namespace quorin::preview
