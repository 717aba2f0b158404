/*
 * Turns one glyph of a FreeType face into a pixel buffer with an offset from the glyph origin.
 * rasterize_glyph picks the size, loads and renders the glyph, then branches on the pixel mode
 * FreeType delivered: BGRA goes through straight_rgba and is scaled if needed, and the rest goes
 * through grey_mask. The face's size, transform and glyph slot are shared state that each call
 * changes, so two calls must not use one face at once. Both branches copy the pixels out, because
 * the next load on the face overwrites the slot.
 */
#include "gpu/glyph_raster.h"

#include <cmath>
#include <cstdlib>

#include FT_BITMAP_H

#include "gpu/rgba_resize.h"

namespace quorin::gpu {

namespace {

// The strike nearest to the size, preferring one at least as large.
int best_strike(FT_Face face, std::uint16_t pixel_size) {
  // The caller must make sure there is at least one strike, since index 0 is the starting answer
  // and is returned unchecked.
  int best = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    const auto ppem = [&](int k) { return face->available_sizes[k].y_ppem / 64; };
    const bool best_small = ppem(best) < pixel_size, this_small = ppem(i) < pixel_size;
    // A strike that is large enough beats a smaller one whatever the distance; distance decides
    // only within the same group, and a tie keeps the earlier one. With strikes 20, 32 and 64 and
    // a wanted size of 40, the choice goes from 20 to 32 and ends at 64, though 32 is nearer.
    if (best_small != this_small ? best_small : std::abs(ppem(i) - pixel_size) < std::abs(ppem(best) - pixel_size)) {
      best = i;
    }
  }
  return best;
}

// FreeType's colour bitmaps are premultiplied BGRA.
platform::RgbaImage straight_rgba(const FT_Bitmap& bitmap) {
  platform::RgbaImage out{std::vector<std::uint8_t>(std::size_t{bitmap.width} * bitmap.rows * 4), bitmap.width,
                          bitmap.rows};
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // The pitch is a signed byte count, so y is cast to a signed type first; multiplying by an
    // unsigned y would turn the pitch unsigned too.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const unsigned char* p = row + x * 4;
      std::uint8_t* o = &out.pixels[(std::size_t{y} * bitmap.width + x) * 4];
      const unsigned a = p[3];
      // Divides alpha out, rounding to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 =
      // 128. Zero alpha yields 0 instead of a division by zero, and the cap handles a channel
      // larger than its alpha.
      const auto un = [a](unsigned c) { return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a)); };
      o[0] = un(p[2]);
      o[1] = un(p[1]);
      o[2] = un(p[0]);
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

std::optional<GlyphBitmap> grey_mask(FT_Library library, const FT_Bitmap& bitmap) {
  FT_Bitmap converted;
  // Initialised even when no conversion follows, because FT_Bitmap_Done runs on it at the end
  // either way.
  FT_Bitmap_Init(&converted);
  const FT_Bitmap* source = &bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    if (FT_Bitmap_Convert(library, &bitmap, &converted, 1) != 0) return std::nullopt;
    // Converted monochrome masks hold 0 and 1.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) converted.num_grays = 2;
    source = &converted;
  }
  GlyphBitmap out;
  out.width = source->width;
  out.height = source->rows;
  out.pixels.resize(std::size_t{out.width} * out.height);
  // Stretches the grey levels to 0..255: 2 levels give a factor of 255, 16 give 17, and 256 give
  // 1.
  const unsigned scale = source->num_grays > 1 && source->num_grays < 256 ? 255 / (source->num_grays - 1) : 1;
  for (unsigned y = 0; y < source->rows; ++y) {
    const unsigned char* row = source->buffer + static_cast<std::ptrdiff_t>(y) * source->pitch;
    for (unsigned x = 0; x < source->width; ++x) {
      out.pixels[std::size_t{y} * out.width + x] = static_cast<std::uint8_t>(std::min(255u, row[x] * scale));
    }
  }
  FT_Bitmap_Done(library, &converted);
  return out;
}

}  // namespace

std::uint8_t hinting_class(std::uint8_t font_hinting) {
  return font_hinting == 0 ? 0 : font_hinting == 2 ? 2 : 1;
}

std::optional<GlyphBitmap> rasterize_glyph(const text::Face& face, std::uint32_t glyph_id, std::uint16_t pixel_size,
                                           std::uint8_t subpixel_bin, std::uint8_t hinting) {
  FT_Face ft = face.ft.get();
  if (ft == nullptr || pixel_size == 0) return std::nullopt;
  float scale = 1.0f;
  if (face.fixed_size_only && ft->num_fixed_sizes > 0) {
    const int strike = best_strike(ft, pixel_size);
    if (FT_Select_Size(ft, strike) != 0) return std::nullopt;
    // A 64 ppem strike wanted at 32 pixels gives 0.5, so a 136 × 128 image becomes 68 × 64 and its
    // offsets halve with it.
    scale = static_cast<float>(pixel_size) / (ft->available_sizes[strike].y_ppem / 64.0f);
  } else if (FT_Set_Pixel_Sizes(ft, 0, pixel_size) != 0) {
    return std::nullopt;
  }
  // Bin 3 gives 48 / 64, three quarters of a pixel.
  FT_Vector shift{subpixel_bin * 16, 0};  // quarter pixels in 26.6
  FT_Set_Transform(ft, nullptr, &shift);
  FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_COLOR;
  flags |= hinting == 0 ? FT_LOAD_NO_HINTING : hinting == 2 ? FT_LOAD_FORCE_AUTOHINT : FT_LOAD_DEFAULT;
  const FT_Error loaded = FT_Load_Glyph(ft, glyph_id, flags);
  // The transform stays on the face, so it is cleared before the result is checked; an early
  // return would otherwise leave the shift for the next load.
  FT_Set_Transform(ft, nullptr, nullptr);
  if (loaded != 0 || ft->glyph->format != FT_GLYPH_FORMAT_BITMAP) return std::nullopt;
  const FT_GlyphSlot slot = ft->glyph;

  if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
    platform::RgbaImage image = straight_rgba(slot->bitmap);
    GlyphBitmap out;
    out.color = true;
    out.left = static_cast<std::int32_t>(std::lround(slot->bitmap_left * scale));
    out.top = static_cast<std::int32_t>(std::lround(slot->bitmap_top * scale));
    if (scale != 1.0f && image.width > 0 && image.height > 0) {
      // At least one texel survives per side, so a tiny scale cannot turn a visible glyph into an
      // empty one.
      const auto w = static_cast<std::uint32_t>(std::max(1l, std::lround(image.width * scale)));
      const auto h = static_cast<std::uint32_t>(std::max(1l, std::lround(image.height * scale)));
      image = resize_rgba(image, w, h);
    }
    out.width = image.width;
    out.height = image.height;
    out.pixels = std::move(image.pixels);
    return out;
  }
  auto mask = grey_mask(slot->library, slot->bitmap);
  if (!mask) return std::nullopt;
  mask->left = slot->bitmap_left;
  mask->top = slot->bitmap_top;
  return mask;
}

}  // namespace quorin::gpu
