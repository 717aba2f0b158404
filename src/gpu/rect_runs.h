#pragma once

// The frame's rectangles split between two pipelines: flat fills (written
// as they are) and shaped boxes (rounded, stroked, arcs, segments, soft
// edges or see-through). Draw order is kept: each segment's rectangles are
// cut into runs wherever the pipeline changes.

#include <array>
#include <cstdint>
#include <vector>

#include "gpu/draw_list.h"

namespace quorin::gpu {

// A box the flat pipeline draws exactly as the shaped one would: opaque,
// square corners, no stroke, edges on whole pixels (so every pixel it
// touches is covered fully).
bool is_flat_fill(const RectInstance& rect);

struct RectRun {
  bool flat = false;
  std::uint32_t first = 0, end = 0;  // into the flat or the shaped records
  bool operator==(const RectRun&) const = default;
};

struct RectRecords {
  std::vector<std::array<float, 12>> shaped, flat;
  std::vector<RectRun> runs;  // in draw order
  // Segment i owns runs [segment_runs[i], segment_runs[i + 1]).
  std::vector<std::uint32_t> segment_runs;
};

void build_rect_records(const FrameDrawData& frame, RectRecords& out);

}  // namespace quorin::gpu
