/*
 * Picks one image out of an icon file and decodes it to RGBA. decode_ico checks the directory,
 * keeps the best entry whose data lies inside the file, and looks at how that data begins: a PNG
 * signature sends it to decode_png, anything else to decode_icon_dib. The directory's sizes serve
 * only to choose; the pixel size comes from the image's own header. Only the PNG path uses
 * `target`, so a bitmap comes back at its stored size.
 */
#include <algorithm>
#include <cstring>

#include "preview/raster/raster_decoders.h"

namespace quorin::preview {

namespace {

// Both readers build the value byte by byte, so alignment and the machine's byte order do not
// matter. They check no bounds; callers do that first.
std::uint32_t le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

struct IconEntry {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bits = 0;
  std::span<const std::uint8_t> data;
};

// An icon image stored as a device-independent bitmap: its header (height
// counting the colour rows and the mask rows), a palette for up to 8 bits
// a pixel, the colour rows bottom-up, then the 1-bit transparency mask.
std::optional<DecodedImage> decode_icon_dib(std::span<const std::uint8_t> dib) {
  // The fields read below end at byte 36, inside these 40.
  if (dib.size() < 40) return std::nullopt;
  const std::uint32_t header = le32(dib.data());
  const auto width = static_cast<std::int32_t>(le32(dib.data() + 4));
  const auto double_height = static_cast<std::int32_t>(le32(dib.data() + 8));
  const std::uint32_t bits = le16(dib.data() + 14);
  const std::uint32_t compression = le32(dib.data() + 16);
  const std::uint32_t colours_used = le32(dib.data() + 32);
  // A doubled height of 1 would halve to no rows, and negative heights are refused here too.
  if (header < 40 || header > dib.size() || width <= 0 || double_height <= 1 || (compression != 0 && compression != 3)) {
    return std::nullopt;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  const auto w = static_cast<std::uint32_t>(width);
  const auto h = static_cast<std::uint32_t>(double_height / 2);
  if (!within_image_caps(w, h)) return std::nullopt;
  // Zero colours used stands for the full palette, so 4 bits a pixel gives 16 entries of 4 bytes
  // each.
  const std::uint64_t palette_count = bits <= 8 ? (colours_used ? colours_used : (1U << bits)) : 0;
  if (palette_count > 256) return std::nullopt;
  const std::uint64_t palette_at = header;
  const std::uint64_t rows_at = palette_at + palette_count * 4;
  // Rows are padded to whole 4-byte units: 10 pixels at 24 bits are 240 bits, or 30 bytes, and
  // take 32.
  const std::uint64_t stride = (std::uint64_t{w} * bits + 31) / 32 * 4;
  const std::uint64_t mask_stride = (std::uint64_t{w} + 31) / 32 * 4;
  const std::uint64_t mask_at = rows_at + stride * h;
  // A mask cut short is ignored, while missing colour rows refuse the image. The sums are 64-bit,
  // so large header values do not wrap.
  const bool has_mask = mask_at + mask_stride * h <= dib.size();
  if (mask_at > dib.size()) return std::nullopt;

  DecodedImage out{std::vector<std::uint8_t>(std::size_t{w} * h * 4), w, h};
  bool any_alpha = false;
  for (std::uint32_t y = 0; y < h; ++y) {
    // Stored rows run bottom-up, so output row 0 reads the last one.
    const std::uint8_t* row = dib.data() + rows_at + stride * (h - 1 - y);
    std::uint8_t* dst = out.pixels.data() + std::size_t{y} * w * 4;
    for (std::uint32_t x = 0; x < w; ++x, dst += 4) {
      if (bits == 32 || bits == 24) {
        const std::uint8_t* p = row + std::size_t{x} * (bits / 8);
        // Stored order is blue, green, red, hence the swap.
        dst[0] = p[2];
        dst[1] = p[1];
        dst[2] = p[0];
        dst[3] = bits == 32 ? p[3] : 255;
        any_alpha |= bits == 32 && p[3] != 0;
      } else {
        const std::uint64_t bit = std::uint64_t{x} * bits;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 gives shift 4 and x = 1
        // gives shift 0.
        const std::uint32_t shift = 8 - bits - static_cast<std::uint32_t>(bit % 8);
        const std::uint32_t index = (row[bit / 8] >> shift) & ((1U << bits) - 1);
        // An index past a shortened palette would read colour rows as colours, so the whole image
        // is refused.
        if (index >= palette_count) return std::nullopt;
        const std::uint8_t* c = dib.data() + palette_at + index * 4;
        dst[0] = c[2];
        dst[1] = c[1];
        dst[2] = c[0];
        dst[3] = 255;
      }
    }
  }
  // The mask decides transparency unless the colour rows carry their own.
  if (has_mask && !any_alpha) {
    for (std::uint32_t y = 0; y < h; ++y) {
      const std::uint8_t* mask = dib.data() + mask_at + mask_stride * (h - 1 - y);
      for (std::uint32_t x = 0; x < w; ++x) {
        // A set bit means transparent; for x = 10 it is byte 1, shifted right by 5. Only alpha
        // changes.
        if ((mask[x / 8] >> (7 - x % 8)) & 1) out.pixels[(std::size_t{y} * w + x) * 4 + 3] = 0;
      }
    }
  }
  return out;
}

}  // namespace

// The icon container: a directory of images of several sizes, of which the
// largest (then the deepest) is shown.
std::optional<DecodedImage> decode_ico(std::span<const std::uint8_t> bytes, std::uint32_t target) {
  if (bytes.size() < 6 || le16(bytes.data()) != 0 || (le16(bytes.data() + 2) != 1)) return std::nullopt;
  const std::uint32_t count = le16(bytes.data() + 4);
  if (count == 0 || bytes.size() < 6 + std::size_t{count} * 16) return std::nullopt;
  std::optional<IconEntry> best;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = bytes.data() + 6 + std::size_t{i} * 16;
    const std::uint64_t size = le32(e + 8);
    const std::uint64_t offset = le32(e + 12);
    // A bad entry is passed over, so the others can still be shown. The 64-bit sum cannot wrap.
    if (size == 0 || offset + size > bytes.size()) continue;
    // A side of 256 does not fit in a byte and is written as 0.
    IconEntry entry{e[0] ? e[0] : 256U, e[1] ? e[1] : 256U, le16(e + 6), bytes.subspan(offset, size)};
    const auto area = [](const IconEntry& x) { return std::uint64_t{x.width} * x.height; };
    // 32 × 32 at 32 bits beats 32 × 32 at 8 bits but loses to 48 × 48 at 4. On a full tie the
    // earlier entry stays.
    if (!best || area(entry) > area(*best) || (area(entry) == area(*best) && entry.bits > best->bits)) best = entry;
  }
  if (!best) return std::nullopt;
  if (best->data.size() >= 8 && std::memcmp(best->data.data(), "\x89PNG\r\n\x1A\n", 8) == 0) {
    return decode_png(best->data, target);
  }
  return decode_icon_dib(best->data);
}

}  // namespace quorin::preview
