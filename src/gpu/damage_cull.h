#pragma once

// Leaves out of a frame's records the instances that reach none of the
// boxes being redrawn. The scissor would discard all their pixels anyway,
// but a software rasteriser still pays for reading and setting up each
// instance it is handed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gpu/draw_list.h"
#include "gpu/types.h"

namespace quorin::gpu {

// Whether a 48-byte record (x, y, width, height first) drawn under `clip`
// may touch a pixel of one of `boxes`; `turn` as for quad_pixels.
bool reaches_any(const std::byte* record, const ClipRect& clip, std::span<const PixelRect> boxes,
                 std::size_t turn = 0);

// Appends the records of [first, end) that reach a box to `kept` and makes
// [first, end) name them there.
template <class Record>
void keep_reaching(const std::vector<Record>& records, std::uint32_t& first, std::uint32_t& end, const ClipRect& clip,
                   std::span<const PixelRect> boxes, std::vector<Record>& kept, std::size_t turn = 0) {
  static_assert(sizeof(Record) == 48);
  const auto start = static_cast<std::uint32_t>(kept.size());
  const std::size_t stop = std::min<std::size_t>(end, records.size());
  for (std::size_t i = first; i < stop; ++i) {
    if (reaches_any(reinterpret_cast<const std::byte*>(&records[i]), clip, boxes, turn)) kept.push_back(records[i]);
  }
  first = start;
  end = static_cast<std::uint32_t>(kept.size());
}

// The same for every range of a list of ranges that carry their own clip
// (`clip`, `first`, `end`), keeping the ranges' order.
template <class Record, class Range>
void keep_reaching(std::vector<Record>& records, std::vector<Range>& ranges, std::span<const PixelRect> boxes,
                   std::size_t turn = 0) {
  std::vector<Record> kept;
  kept.reserve(records.size() / 4);
  for (Range& range : ranges) keep_reaching(records, range.first, range.end, range.clip, boxes, kept, turn);
  records.swap(kept);
}

}  // namespace quorin::gpu
