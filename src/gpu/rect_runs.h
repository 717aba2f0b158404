#pragma once

// The frame's rectangles split between three pipelines: flat fills (written
// as they are), rounded boxes (rounded, stroked, soft edges or see-through)
// and curves (arcs and segments). Draw order is kept: each segment's
// rectangles are cut into runs wherever the pipeline changes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gpu/draw_list.h"

namespace quorin::gpu {

enum class RectPipe : std::uint8_t { Flat, Box, Curve };
inline constexpr std::size_t kRectPipes = 3;

// A box the flat pipeline draws exactly as the shaped one would: opaque,
// square corners, no stroke, edges on whole pixels (so every pixel it
// touches is covered fully).
bool is_flat_fill(const RectInstance& rect);

// The pipeline that draws a rectangle.
RectPipe rect_pipe(const RectInstance& rect);

struct RectRun {
  RectPipe pipe = RectPipe::Box;
  std::uint32_t first = 0, end = 0;  // into the records of that pipeline
  bool operator==(const RectRun&) const = default;
};

struct RectRecords {
  using Record = std::array<float, 12>;
  std::array<std::vector<Record>, kRectPipes> records;  // by RectPipe
  std::vector<RectRun> runs;  // in draw order
  // Segment i owns runs [segment_runs[i], segment_runs[i + 1]).
  std::vector<std::uint32_t> segment_runs;

  std::vector<Record>& of(RectPipe pipe) { return records[static_cast<std::size_t>(pipe)]; }
  const std::vector<Record>& of(RectPipe pipe) const { return records[static_cast<std::size_t>(pipe)]; }
};

void build_rect_records(const FrameDrawData& frame, RectRecords& out);

}  // namespace quorin::gpu
