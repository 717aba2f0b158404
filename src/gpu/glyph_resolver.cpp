#include "gpu/glyph_resolver.h"

#include <cmath>
#include <span>

#include "gpu/coverage_gamma.h"

namespace quorin::gpu {

namespace {

GlyphPlacement empty_placement(const GlyphBitmap& bitmap) {
  return GlyphPlacement{0, 0, 0, 0, bitmap.left, bitmap.top};
}

// Packs a cell with a one-texel gutter; on a full atlas, when allowed,
// empties it and tries once more.
std::optional<ShelfPosition> alloc_cell(GlyphAtlas& atlas, std::uint32_t w, std::uint32_t h, bool may_reset) {
  if (auto at = shelf_alloc(atlas.shelves, w + 1, h + 1)) return at;
  if (!may_reset) return std::nullopt;
  reset_glyph_atlas(atlas);
  return shelf_alloc(atlas.shelves, w + 1, h + 1);
}

void append_quads(const FrameDrawData& frame, std::span<const std::uint8_t> kinds,
                  std::span<const GlyphPlacement> at, std::uint8_t kind, float side, std::vector<TexturedQuad>& quads,
                  std::vector<QuadRange>& ranges) {
  const std::size_t n = frame.glyphs.size();
  for (const DrawSegment& segment : frame.segments) {
    const auto first = static_cast<std::uint32_t>(quads.size());
    for (std::size_t i = std::min<std::size_t>(segment.glyphs_start, n); i < std::min<std::size_t>(segment.glyphs_end, n); ++i) {
      if (kinds[i] != kind) continue;
      const GlyphInstance& g = frame.glyphs[i];
      const GlyphPlacement& p = at[i];
      TexturedQuad q;
      q.rect[0] = std::round(g.x + static_cast<float>(p.left));
      q.rect[1] = std::round(g.y - static_cast<float>(p.top));
      q.rect[2] = static_cast<float>(p.width);
      q.rect[3] = static_cast<float>(p.height);
      q.uv[0] = p.x / side;
      q.uv[1] = p.y / side;
      q.uv[2] = (p.x + p.width) / side;
      q.uv[3] = (p.y + p.height) / side;
      // Colour glyphs keep their own colours and only fade.
      if (kind == 2) {
        q.color[0] = q.color[1] = q.color[2] = 1.0f;
      } else {
        q.color[0] = g.r, q.color[1] = g.g, q.color[2] = g.b;
      }
      q.color[3] = g.a;
      quads.push_back(q);
    }
    ranges.push_back({segment.clip, first, static_cast<std::uint32_t>(quads.size())});
  }
}

}  // namespace

void GlyphResolver::check_settings(const GlyphRasterSettings& settings, GlyphAtlas& grey) {
  if (have_settings_ && settings == settings_) return;
  if (have_settings_) reset_glyph_atlas(grey);
  settings_ = settings;
  have_settings_ = true;
}

GlyphResolver::Resolved GlyphResolver::place_grey(const GlyphKey& key, GlyphBitmap& bitmap, GlyphAtlas& grey,
                                                  Queue& queue, bool may_reset) {
  if (bitmap.width == 0 || bitmap.height == 0) {
    grey.cache[key] = empty_placement(bitmap);
    return {};
  }
  const auto at = alloc_cell(grey, bitmap.width, bitmap.height, may_reset);
  if (!at) {
    // Larger than the empty atlas: stays invisible until the next reset.
    // One that only found no room left is tried again next frame.
    if (may_reset) grey.cache[key] = empty_placement(bitmap);
    return {};
  }
  if (settings_.text_gamma != 1.0f) apply_coverage_gamma(bitmap.pixels, settings_.text_gamma);
  write_atlas_region(grey, queue, at->x, at->y, bitmap.width, bitmap.height, std::as_bytes(std::span(bitmap.pixels)));
  const GlyphPlacement placement{at->x, at->y, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  grey.cache[key] = placement;
  return {1, placement};
}

GlyphResolver::Resolved GlyphResolver::place_color(const GlyphKey& key, const GlyphBitmap& bitmap, GlyphAtlas& color,
                                                   Queue& queue, bool may_reset) {
  if (bitmap.width == 0 || bitmap.height == 0) {
    color.cache[key] = empty_placement(bitmap);
    return {};
  }
  const auto at = alloc_cell(color, bitmap.width, bitmap.height, may_reset);
  if (!at) {
    // Cached as empty: otherwise the atlas would be emptied, and every
    // window redrawn, on every frame that shows the glyph.
    if (may_reset) color.cache[key] = empty_placement(bitmap);
    return {};
  }
  write_atlas_region(color, queue, at->x, at->y, bitmap.width, bitmap.height, std::as_bytes(std::span(bitmap.pixels)));
  const GlyphPlacement placement{at->x, at->y, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  color.cache[key] = placement;
  return {2, placement};
}

GlyphResolver::Resolved GlyphResolver::find_or_make(const GlyphKey& key, const text::FaceTable* faces,
                                                    GlyphAtlas& grey, GlyphAtlas& color, Queue& queue,
                                                    bool may_reset) {
  if (auto it = grey.cache.find(key); it != grey.cache.end()) {
    return {static_cast<std::uint8_t>(it->second.empty() ? 0 : 1), it->second};
  }
  if (auto it = color.cache.find(key); it != color.cache.end()) {
    return {static_cast<std::uint8_t>(it->second.empty() ? 0 : 2), it->second};
  }
  std::optional<GlyphBitmap> bitmap;
  if (faces != nullptr && key.face < faces->size()) {
    ++rasterised_;
    bitmap = rasterize_(faces->face(key.face), key.glyph_id, key.pixel_size, key.subpixel_bin, settings_.hinting);
  }
  if (!bitmap) {
    // Not tried again until the next reset.
    grey.cache[key] = GlyphPlacement{};
    return {};
  }
  return bitmap->color ? place_color(key, *bitmap, color, queue, may_reset)
                       : place_grey(key, *bitmap, grey, queue, may_reset);
}

bool GlyphResolver::resolve(const FrameDrawData& frame, const text::FaceTable* faces, GlyphAtlas& grey,
                            GlyphAtlas& color, Queue& queue, ResolvedGlyphs& out) {
  out.grey.clear();
  out.color.clear();
  out.grey_ranges.clear();
  out.color_ranges.clear();
  const std::size_t n = frame.glyphs.size();
  std::vector<std::uint8_t> kinds(n);
  std::vector<GlyphPlacement> at(n);
  // The reset count of the glyph's atlas when its placement was taken.
  std::vector<std::uint64_t> taken_at(n);
  const auto key_of = [&](std::size_t i) {
    const GlyphInstance& g = frame.glyphs[i];
    return GlyphKey{g.face, g.glyph_id, g.pixel_size, g.subpixel_bin};
  };
  const auto resets_of = [&](std::uint8_t kind) { return kind == 2 ? color.resets : grey.resets; };
  for (std::size_t i = 0; i < n; ++i) {
    const Resolved r = find_or_make(key_of(i), faces, grey, color, queue, true);
    kinds[i] = r.kind;
    at[i] = r.at;
    taken_at[i] = resets_of(r.kind);
  }
  // A glyph resolved before its atlas was emptied later in this frame points
  // at texels that a later glyph may have been written over: it is placed
  // again now. This pass never empties an atlas, which would make others
  // stale in turn; a glyph that finds no room is left out of this frame.
  for (std::size_t i = 0; i < n; ++i) {
    if (kinds[i] == 0 || taken_at[i] == resets_of(kinds[i])) continue;
    const Resolved r = find_or_make(key_of(i), faces, grey, color, queue, false);
    kinds[i] = r.kind;
    at[i] = r.at;
  }
  append_quads(frame, kinds, at, 1, static_cast<float>(grey.side), out.grey, out.grey_ranges);
  append_quads(frame, kinds, at, 2, static_cast<float>(color.side), out.color, out.color_ranges);
  const bool reset = grey.reset || color.reset;
  grey.reset = color.reset = false;
  return reset;
}

}  // namespace quorin::gpu
