#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "preview/raster/area_scale.h"
#include "preview/raster/raster_decoders.h"
#include "preview/raster/row_area_reducer.h"

namespace quorin::preview {

namespace {

// Frames looked at for the picture's extent; a file of more frames than this
// is measured by its first ones.
constexpr int kExtentFrames = 2048;

struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int read_gif_memory(GifFileType* gif, GifByteType* into, int wanted) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)),
                                               reader->bytes.size() - reader->at);
  std::memcpy(into, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

class GifFile {
 public:
  explicit GifFile(std::span<const std::uint8_t> bytes) : reader_{bytes} {
    int error = 0;
    gif_ = DGifOpen(&reader_, &read_gif_memory, &error);
  }
  GifFile(const GifFile&) = delete;
  GifFile& operator=(const GifFile&) = delete;
  ~GifFile() {
    int error = 0;
    if (gif_) DGifCloseFile(gif_, &error);
  }
  GifFileType* get() const { return gif_; }

 private:
  MemoryReader reader_;
  GifFileType* gif_ = nullptr;
};

// Walks the records until the end, a broken record, or `on_image` saying
// stop. `on_image` is called at each image description with the
// transparent colour index the graphic control before it set, reads or
// skips the image's data, and returns whether to go on.
template <typename OnImage>
void walk_records(GifFileType* gif, OnImage on_image) {
  int transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE) return;
    if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR || !on_image(transparent)) return;
      transparent = -1;
    } else if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return;
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
      }
      while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return;
      }
    }
  }
}

// Where the picture lies on the logical screen.
struct Canvas {
  std::int64_t x = 0;
  std::int64_t y = 0;
  PixelSize size;
};

// The logical screen is only a claim: the picture is the box around the
// parts of its frames that lie on the screen, and nothing of the screen
// that no frame reaches.
std::optional<Canvas> frames_extent(std::span<const std::uint8_t> bytes) {
  GifFile file(bytes);
  GifFileType* gif = file.get();
  if (!gif || !within_image_caps(gif->SWidth, gif->SHeight)) return std::nullopt;
  std::int64_t left = gif->SWidth, top = gif->SHeight, right = 0, bottom = 0;
  int frames = 0;
  walk_records(gif, [&](int) {
    const GifImageDesc& desc = gif->Image;
    const std::int64_t l = std::max<std::int64_t>(desc.Left, 0);
    const std::int64_t t = std::max<std::int64_t>(desc.Top, 0);
    const std::int64_t r = std::min<std::int64_t>(std::int64_t{desc.Left} + std::max(desc.Width, 0), gif->SWidth);
    const std::int64_t b = std::min<std::int64_t>(std::int64_t{desc.Top} + std::max(desc.Height, 0), gif->SHeight);
    if (l < r && t < b) {
      left = std::min(left, l);
      top = std::min(top, t);
      right = std::max(right, r);
      bottom = std::max(bottom, b);
    }
    int code_size = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &code_size, &block) == GIF_ERROR) return false;
    while (block) {
      if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return false;
    }
    return ++frames < kExtentFrames;
  });
  if (left >= right || top >= bottom) return std::nullopt;
  return Canvas{left, top, {static_cast<std::uint32_t>(right - left), static_cast<std::uint32_t>(bottom - top)}};
}

// The first image's rows, painted where they fall on the canvas (a colour
// index equal to the transparent one leaves it clear) and handed to the
// reducer top to bottom. An interlaced image comes in four passes, so its
// rows are held as colour indices until the last pass.
bool reduce_first_image(GifFileType* gif, int transparent, const Canvas& canvas, RowAreaReducer& reducer) {
  const GifImageDesc& desc = gif->Image;
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
  if (!map || desc.Width <= 0 || desc.Height <= 0 || !within_image_caps(desc.Width, desc.Height, 1)) return false;
  if (desc.Interlace && !within_held_budget(desc.Width, desc.Height)) return false;
  // The part of the image on the canvas, in screen positions.
  const std::int64_t left = std::max<std::int64_t>(desc.Left, canvas.x);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{desc.Left} + desc.Width, canvas.x + canvas.size.width);
  const std::int64_t top = std::max<std::int64_t>(desc.Top, canvas.y);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{desc.Top} + desc.Height, canvas.y + canvas.size.height);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(std::max<std::int64_t>(right - left, 0)) * 4);
  const auto push = [&](const GifPixelType* line, int row) {
    const std::int64_t y = std::int64_t{desc.Top} + row;
    if (y < top || y >= bottom || left >= right) return;
    reducer.push_clear_rows(static_cast<std::uint32_t>(y - canvas.y - reducer.rows_pushed()));
    std::fill(rgba.begin(), rgba.end(), 0);
    for (std::int64_t x = left; x < right; ++x) {
      const GifPixelType index = line[x - desc.Left];
      if (index == transparent || index >= map->ColorCount) continue;
      const GifColorType& c = map->Colors[index];
      std::uint8_t* p = rgba.data() + (x - left) * 4;
      p[0] = c.Red;
      p[1] = c.Green;
      p[2] = c.Blue;
      p[3] = 255;
    }
    reducer.push_row(rgba, static_cast<std::uint32_t>(left - canvas.x));
  };
  const auto width = static_cast<std::size_t>(desc.Width);
  if (!desc.Interlace) {
    std::vector<GifPixelType> line(width);
    for (int row = 0; row < desc.Height; ++row) {
      if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
      push(line.data(), row);
    }
    return true;
  }
  // Held as the rows arrive, so a short file costs only what it holds.
  std::vector<GifPixelType> rows;
  std::vector<GifPixelType> line(width);
  std::vector<std::size_t> slot(static_cast<std::size_t>(desc.Height));
  constexpr int kStart[4] = {0, 4, 2, 1};
  constexpr int kStep[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int row = kStart[pass]; row < desc.Height; row += kStep[pass]) {
      if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
      slot[static_cast<std::size_t>(row)] = rows.size() / width;
      rows.insert(rows.end(), line.begin(), line.end());
    }
  }
  for (int row = 0; row < desc.Height; ++row) push(rows.data() + slot[static_cast<std::size_t>(row)] * width, row);
  return true;
}

}  // namespace

std::optional<DecodedImage> decode_gif(std::span<const std::uint8_t> bytes, std::uint32_t target) {
  const auto canvas = frames_extent(bytes);
  if (!canvas) return std::nullopt;
  const PixelSize size = canvas->size;
  RowAreaReducer reducer(size, fit_within(size.width, size.height, std::max<std::uint32_t>(target, 1)));
  GifFile file(bytes);
  GifFileType* gif = file.get();
  if (!gif) return std::nullopt;
  bool painted = false;
  walk_records(gif, [&](int transparent) {
    painted = reduce_first_image(gif, transparent, *canvas, reducer);
    return false;
  });
  if (!painted) return std::nullopt;
  return reducer.finish();
}

}  // namespace quorin::preview
