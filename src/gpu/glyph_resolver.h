#pragma once

// Once per frame, after scaling to device pixels: every glyph instance is
// found in the grey or colour glyph atlas, rasterised and packed when new,
// and turned into quads of the glyph pipelines, segment by segment.

#include <cstdint>
#include <vector>

#include "gpu/device.h"
#include "gpu/draw_list.h"
#include "gpu/glyph_atlas.h"
#include "gpu/glyph_raster.h"
#include "text/face_table.h"

namespace quorin::gpu {

// One textured instance record: rect, texture coordinates, colour.
struct TexturedQuad {
  float rect[4];
  float uv[4];
  float color[4];
};
static_assert(sizeof(TexturedQuad) == 48);

// A half-open run of records drawn under one segment's clip.
struct QuadRange {
  ClipRect clip;
  std::uint32_t first = 0;
  std::uint32_t end = 0;
  bool operator==(const QuadRange&) const = default;
};

struct ResolvedGlyphs {
  std::vector<TexturedQuad> grey, color;
  std::vector<QuadRange> grey_ranges, color_ranges;  // one per segment
};

// What the glyph images depend on; a change empties the grey atlas.
struct GlyphRasterSettings {
  float text_gamma = 1.0f;
  std::uint8_t hinting = 0;  // hinting_class()
  bool classic_text_engine = true;
  bool operator==(const GlyphRasterSettings&) const = default;
};

// Makes a glyph's image; the FreeType rasteriser outside tests.
using GlyphRasterizer = std::optional<GlyphBitmap> (*)(const text::Face&, std::uint32_t glyph_id,
                                                       std::uint16_t pixel_size, std::uint8_t bin,
                                                       std::uint8_t hinting);

class GlyphResolver {
 public:
  explicit GlyphResolver(GlyphRasterizer rasterize = rasterize_glyph) : rasterize_(rasterize) {}

  // Empties the grey atlas when the settings changed since it was filled.
  void check_settings(const GlyphRasterSettings& settings, GlyphAtlas& grey);

  // Fills `out` for the frame (cleared first). `faces` may be null: unknown
  // glyphs then resolve to nothing. A glyph placed before an atlas reset
  // later in the same frame is placed again, so no quad of the frame samples
  // another glyph's texels. Returns whether either atlas was reset on the
  // way (every window must then draw again).
  bool resolve(const FrameDrawData& frame, const text::FaceTable* faces, GlyphAtlas& grey, GlyphAtlas& color,
               Queue& queue, ResolvedGlyphs& out);

  std::uint64_t rasterised() const { return rasterised_; }

 private:
  struct Resolved {
    std::uint8_t kind = 0;  // 0 nothing, 1 grey, 2 colour
    GlyphPlacement at;
  };
  // With `may_reset`, a full atlas is emptied once to make room.
  Resolved find_or_make(const GlyphKey& key, const text::FaceTable* faces, GlyphAtlas& grey, GlyphAtlas& color,
                        Queue& queue, bool may_reset);
  Resolved place_grey(const GlyphKey& key, GlyphBitmap& bitmap, GlyphAtlas& grey, Queue& queue, bool may_reset);
  Resolved place_color(const GlyphKey& key, const GlyphBitmap& bitmap, GlyphAtlas& color, Queue& queue,
                       bool may_reset);

  GlyphRasterizer rasterize_;
  GlyphRasterSettings settings_;
  bool have_settings_ = false;
  std::uint64_t rasterised_ = 0;
};

}  // namespace quorin::gpu
