/*
 * Flattens a merged frame's icon and image instances into record arrays and the ranges that draw
 * them, taking segments in order so that records keep the draw order. Both builders clear their
 * outputs first, so a caller can pass the same vectors again.
 */
#include "gpu/frame_records.h"

#include <algorithm>

#include "base/fatal.h"

namespace quorin::gpu {

namespace {

struct Range {
  std::size_t start, end;
};

// Clamps both ends to the list length: 2 to 9 in a list of 5 becomes 2 to 5. The order is checked
// after clamping, so 4 to 2 is fatal there.
Range cut(std::uint32_t start, std::uint32_t end, std::size_t n) {
  const Range r{std::min<std::size_t>(start, n), std::min<std::size_t>(end, n)};
  if (r.start > r.end) base::fatal("segment range ends before it starts");
  return r;
}

}  // namespace

void build_icon_records(const FrameDrawData& frame, const std::vector<PixelRect>& cells, float atlas_side,
                        std::vector<TexturedQuad>& records, std::vector<QuadRange>& ranges) {
  records.clear();
  ranges.clear();
  for (const DrawSegment& segment : frame.segments) {
    const auto first = static_cast<std::uint32_t>(records.size());
    const Range r = cut(segment.icons_start, segment.icons_end, frame.icons.size());
    for (std::size_t i = r.start; i < r.end; ++i) {
      const IconInstance& icon = frame.icons[i];
      if (icon.atlas_entry >= cells.size()) continue;
      const PixelRect& c = cells[icon.atlas_entry];
      // Dividing by the side turns texels into 0 to 1 coordinates: a cell at x 64, 32 wide, in a
      // 256 atlas spans 0.25 to 0.375.
      records.push_back({{icon.x, icon.y, icon.width, icon.height},
                         {c.x / atlas_side, c.y / atlas_side, (c.x + c.width) / atlas_side, (c.y + c.height) / atlas_side},
                         {icon.r, icon.g, icon.b, icon.a}});
    }
    // Pushed even when the segment has no icons, so a range shares its segment's index.
    ranges.push_back({segment.clip, first, static_cast<std::uint32_t>(records.size())});
  }
}

void build_preview_records(const FrameDrawData& frame, TextureCache& cache, std::vector<PreviewInstance>& records,
                           std::vector<PreviewDrawRecord>& draws) {
  records.clear();
  draws.clear();
  for (std::uint32_t index = 0; index < frame.segments.size(); ++index) {
    const DrawSegment& segment = frame.segments[index];
    const Range r = cut(segment.images_start, segment.images_end, frame.images.size());
    for (std::size_t i = r.start; i < r.end; ++i) {
      const ImageInstance& image = frame.images[i];
      cache.mark_used(image.texture_key);
      const auto at = static_cast<std::uint32_t>(records.size());
      records.push_back({{image.x, image.y, image.width, image.height},
                         {image.rotation, image.radius, 0, 0},
                         {image.r, image.g, image.b, image.a}});
      // A segment's first image starts a new run even if the key repeats, since the clip may
      // differ; this also keeps back() off an empty list. Keys 7, 7, 9 give runs 0 to 2 and 2 to
      // 3.
      if (i == r.start || draws.back().texture_key != image.texture_key) {
        draws.push_back({segment.clip, at, at + 1, image.texture_key, index});
      } else {
        draws.back().end = at + 1;
      }
    }
  }
}

}  // namespace quorin::gpu
