#pragma once

// The GPU records of one frame's icons and previews, per draw segment.

#include <cstdint>
#include <vector>

#include "gpu/draw_list.h"
#include "gpu/glyph_resolver.h"
#include "gpu/texture_cache.h"

namespace quorin::gpu {

// One preview quad: rect, rotation (angle, corner radius, 0, 0), colour.
struct PreviewInstance {
  float rect[4];
  float rot[4];
  float color[4];
};
static_assert(sizeof(PreviewInstance) == 48);

// A run of previews drawn with one texture under one clip.
struct PreviewDrawRecord {
  ClipRect clip;
  std::uint32_t first = 0;
  std::uint32_t end = 0;
  std::uint64_t texture_key = 0;
  std::uint32_t segment = 0;  // index of the segment it belongs to
  bool operator==(const PreviewDrawRecord&) const = default;
};

// Icon quads with the atlas cell as texture coordinates; icons whose entry
// is not in the table are skipped. One range per segment.
void build_icon_records(const FrameDrawData& frame, const std::vector<PixelRect>& cells, float atlas_side,
                        std::vector<TexturedQuad>& records, std::vector<QuadRange>& ranges);

// Preview quads; every image drawn marks its texture as used. A segment's
// previews are cut into runs wherever the texture changes, so each picture
// is drawn with its own texture.
void build_preview_records(const FrameDrawData& frame, TextureCache& cache, std::vector<PreviewInstance>& records,
                           std::vector<PreviewDrawRecord>& draws);

}  // namespace quorin::gpu
