/*
 * Splits a frame's rectangles into one upload list per pipeline, with runs that preserve the draw
 * order across the lists.
 */
#include "gpu/rect_runs.h"

#include <cmath>
#include <cstring>

namespace quorin::gpu {

namespace {

bool whole(float v) { return std::floor(v) == v; }

}  // namespace

bool is_flat_fill(const RectInstance& r) {
  return r.a >= 1.0f && r.radius == 0 && r.stroke == 0 && r.arc_half == 0 && r.width > 0 && r.height > 0 &&
         whole(r.x) && whole(r.y) && whole(r.width) && whole(r.height);
}

RectPipe rect_pipe(const RectInstance& rect) {
  if (rect.arc_half != 0) return RectPipe::Curve;
  return is_flat_fill(rect) ? RectPipe::Flat : RectPipe::Box;
}

void build_rect_records(const FrameDrawData& frame, RectRecords& out) {
  for (auto& records : out.records) records.clear();
  out.runs.clear();
  // The leading 0 lets the last segment, too, find its end at i + 1.
  out.segment_runs.assign(1, 0);
  for (const DrawSegment& segment : frame.segments) {
    const std::size_t segment_first_run = out.runs.size();
    for (std::uint32_t i = segment.rects_start; i < segment.rects_end; ++i) {
      const RectInstance& rect = frame.rects[i];
      const RectPipe pipe = rect_pipe(rect);
      auto& records = out.of(pipe);
      const auto at = static_cast<std::uint32_t>(records.size());
      records.emplace_back();
      // Copies just the twelve leading floats, so the field order of RectInstance is the upload
      // format and snap stays out.
      std::memcpy(records.back().data(), &rect, sizeof(records.back()));
      // A run never crosses into another segment. Within one, Flat, Flat, Box, Flat gives Flat [0,
      // 2), Box [0, 1), Flat [2, 3).
      if (out.runs.size() > segment_first_run && out.runs.back().pipe == pipe) {
        out.runs.back().end = at + 1;
      } else {
        out.runs.push_back({pipe, at, at + 1});
      }
    }
    out.segment_runs.push_back(static_cast<std::uint32_t>(out.runs.size()));
  }
}

}  // namespace quorin::gpu
