#include "gpu/frame_damage.h"

#include "gpu/fingerprint_table.h"
#include "gpu/frame_history.h"
#include "gpu/scroll_damage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace quorin::gpu {

namespace {

constexpr std::size_t kRecordBytes = 48;

// Every byte of the record but its height (bytes 4 to 7), with the
// pipeline and the texture.
std::uint64_t shape_of(const std::byte* record, const QuadSource& source) {
  std::uint64_t h = mix_hash(mix_hash(0x51ED270B27A3C1F5ull, source.pipeline), source.texture);
  for (std::size_t at = 0; at < kRecordBytes; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, record + at, 8);
    if (at == 0) word &= 0xFFFFFFFFull;
    h = mix_hash(h, word);
  }
  return h;
}

PixelRect hull(const PixelRect& a, const PixelRect& b) {
  const std::uint32_t x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const std::uint32_t x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels whose centres a quad from (x0, y0) to (x1, y1) may reach,
// within the clip.
PixelRect pixel_bounds(float x0, float y0, float x1, float y1, const ClipRect& clip) {
  const auto at_least_zero = [](float v) { return std::max(v, 0.0f); };
  const float limit = static_cast<float>(std::numeric_limits<std::uint32_t>::max() / 2);
  const float left = std::min(at_least_zero(std::floor(x0)), limit), top = std::min(at_least_zero(std::floor(y0)), limit);
  const float right = std::min(at_least_zero(std::ceil(x1)), limit), bottom = std::min(at_least_zero(std::ceil(y1)), limit);
  if (!(right > left && bottom > top)) return {};
  const PixelRect quad{static_cast<std::uint32_t>(left), static_cast<std::uint32_t>(top),
                       static_cast<std::uint32_t>(right - left), static_cast<std::uint32_t>(bottom - top)};
  return intersection(quad, {clip.x, clip.y, clip.width, clip.height});
}

}  // namespace

std::uint64_t placed_fingerprint(std::uint64_t shape, float y, const ClipRect& clip, std::int64_t clip_shift) {
  std::uint32_t y_bits = 0;
  std::memcpy(&y_bits, &y, sizeof y_bits);
  std::uint64_t h = mix_hash(shape, y_bits);
  h = mix_hash(h, (std::uint64_t{clip.x} << 32) ^ static_cast<std::uint64_t>(std::int64_t{clip.y} + clip_shift));
  return mix_hash(h, (std::uint64_t{clip.width} << 32) | clip.height);
}

std::uint64_t mix_hash(std::uint64_t h, std::uint64_t word) {
  h = (h ^ word) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 32);
}

std::uint64_t area(const PixelRect& r) { return std::uint64_t{r.width} * r.height; }

PixelRect ScrollCopy::to() const {
  const auto shift = static_cast<std::uint32_t>(std::abs(dy));
  return {clip.x, dy > 0 ? clip.y + shift : clip.y, clip.width, clip.height - shift};
}

PixelRect ScrollCopy::from() const {
  const auto shift = static_cast<std::uint32_t>(std::abs(dy));
  return {clip.x, dy > 0 ? clip.y : clip.y + shift, clip.width, clip.height - shift};
}

bool intersects(const PixelRect& a, const PixelRect& b) {
  return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
         a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
  if (!intersects(a, b)) return {};
  const std::uint32_t x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const std::uint32_t x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect quad_pixels(const std::byte* record, const ClipRect& clip, std::size_t turn) {
  float rect[4];
  std::memcpy(rect, record, sizeof rect);
  float half_w = rect[2] / 2, half_h = rect[3] / 2;
  const float cx = rect[0] + half_w, cy = rect[1] + half_h;
  if (turn != 0) {
    float angle = 0;
    std::memcpy(&angle, record + turn, sizeof angle);
    const float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    // One more pixel each way for the rounding of the turned corners.
    const float w = half_w * c + half_h * s + 1, h = half_w * s + half_h * c + 1;
    half_w = w, half_h = h;
  }
  return pixel_bounds(cx - half_w, cy - half_h, cx + half_w, cy + half_h, clip);
}

void add_drawn_quads(std::vector<DrawnQuad>& out, std::span<const std::byte> records, std::uint32_t first,
                     std::uint32_t end, const ClipRect& clip, QuadSource source, std::size_t turn) {
  end = std::min<std::uint32_t>(end, static_cast<std::uint32_t>(records.size() / kRecordBytes));
  for (std::uint32_t i = first; i < end; ++i) {
    const std::byte* record = records.data() + std::size_t{i} * kRecordBytes;
    const PixelRect bounds = quad_pixels(record, clip, turn);
    if (bounds.width == 0 || bounds.height == 0) continue;
    float y = 0;
    std::memcpy(&y, record + sizeof(float), sizeof y);
    const std::uint64_t shape = shape_of(record, source);
    out.push_back({bounds, placed_fingerprint(shape, y, clip), shape, y, clip});
  }
}

std::vector<PixelRect> changed_rects(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after) {
  // Matches are taken in draw order in both frames: each quad of `after`
  // takes the first quad of `before` with its fingerprint that comes after
  // the last one taken, so the quads kept keep their order among themselves.
  // Frames mostly begin alike, and there every quad takes its twin.
  std::size_t same = 0;
  while (same < before.size() && same < after.size() && before[same].fingerprint == after[same].fingerprint) ++same;

  // The rest of the earlier frame's quads by fingerprint, each run in draw
  // order.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sorted;
  sorted.reserve(before.size() - same);
  for (auto i = static_cast<std::uint32_t>(same); i < before.size(); ++i) sorted.emplace_back(before[i].fingerprint, i);
  std::ranges::sort(sorted);
  // The next unused entry of each run, by fingerprint.
  FingerprintTable next(sorted.size());
  for (std::uint32_t i = 0; i < sorted.size(); ++i) next.emplace(sorted[i].first, i);

  std::vector<bool> kept(before.size(), false);
  std::fill_n(kept.begin(), same, true);
  std::vector<PixelRect> changed;
  std::int64_t last = static_cast<std::int64_t>(same) - 1;
  for (std::size_t k = same; k < after.size(); ++k) {
    const DrawnQuad& quad = after[k];
    bool matched = false;
    if (std::uint32_t* found = next.find(quad.fingerprint)) {
      std::uint32_t& at = *found;
      while (at < sorted.size() && sorted[at].first == quad.fingerprint && static_cast<std::int64_t>(sorted[at].second) <= last) ++at;
      if (at < sorted.size() && sorted[at].first == quad.fingerprint) {
        kept[sorted[at].second] = true;
        last = sorted[at].second;
        ++at;
        matched = true;
      }
    }
    if (!matched) changed.push_back(quad.bounds);
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!kept[i]) changed.push_back(before[i].bounds);
  }
  return changed;
}

std::vector<PixelRect> gather_rects(std::span<const PixelRect> rects, std::size_t limit) {
  std::vector<PixelRect> boxes;
  if (limit == 0) return boxes;
  for (const PixelRect& r : rects) {
    if (r.width == 0 || r.height == 0) continue;
    // Inside a box already: nothing to add.
    if (std::ranges::any_of(boxes, [&](const PixelRect& b) { return area(hull(b, r)) == area(b); })) continue;
    boxes.push_back(r);
    if (boxes.size() <= limit) continue;
    // One box too many: join the two whose hull adds the least area.
    std::size_t join_a = 0, join_b = 1;
    std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const std::uint64_t growth = area(hull(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]) +
                                     area(intersection(boxes[i], boxes[j]));
        if (growth < least) least = growth, join_a = i, join_b = j;
      }
    }
    boxes[join_a] = hull(boxes[join_a], boxes[join_b]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(join_b));
  }
  // Overlapping boxes would draw their common pixels twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
        if (!intersects(boxes[i], boxes[j])) continue;
        boxes[i] = hull(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  return boxes;
}

Damage frame_damage(const FrameHistory& history, const FrameBasis& basis, std::span<const DrawnQuad> quads) {
  if (!history.valid || !history.canvas || !(history.basis == basis)) return {.full = true, .rects = {}, .scroll = {}};
  const std::vector<PixelRect> changed = changed_rects(history.quads, quads);
  Damage damage{.full = false, .rects = gather_rects(changed, kDamageBoxes), .scroll = {}};
  // Nothing changed: no move could make the redraw smaller, and looking for
  // one walks every quad of the frame.
  if (changed.empty()) return damage;
  const auto scroll = find_scroll(history.quads, quads);
  // A move that would not pay even with nothing left to draw after it is
  // not worth working out what it leaves.
  if (scroll && scroll_pays(*scroll, {}, damage.rects)) {
    auto boxes = gather_rects(changes_after_scroll(history.quads, quads, changed, *scroll), kDamageBoxes);
    if (scroll_pays(*scroll, boxes, damage.rects)) {
      damage.rects = std::move(boxes);
      damage.scroll = scroll;
    }
  }
  return damage;
}

}  // namespace quorin::gpu
