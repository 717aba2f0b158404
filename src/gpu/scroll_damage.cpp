#include "gpu/scroll_damage.h"

#include "gpu/fingerprint_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

namespace quorin::gpu {

namespace {

// Fewer agreeing quads than this are not a scrolled list.
constexpr std::uint32_t kMinAgreeing = 8;
// A quad repeated this often at one place in a row (stripes, a column of
// equal sizes) says nothing about how far the rows moved.
constexpr std::size_t kCrowded = 64;
// A pixel copied twice (out to a scratch texture and back) against one
// cleared and drawn again.
constexpr std::uint64_t kCopiesPerDraw = 4;

std::uint64_t clip_key(const ClipRect& c) {
  return mix_hash(mix_hash(0x2545F4914F6CDD1Dull, (std::uint64_t{c.x} << 32) | c.y), (std::uint64_t{c.width} << 32) | c.height);
}

std::uint64_t total_area(std::span<const PixelRect> rects) {
  return std::accumulate(rects.begin(), rects.end(), std::uint64_t{0},
                         [](std::uint64_t sum, const PixelRect& r) { return sum + area(r); });
}

// `r` moved down by dy, cut to the non-negative quarter.
PixelRect moved(const PixelRect& r, std::int32_t dy) {
  const std::int64_t top = std::int64_t{r.y} + dy, bottom = top + r.height;
  if (bottom <= 0) return {};
  const std::int64_t cut_top = std::max<std::int64_t>(top, 0);
  return {r.x, static_cast<std::uint32_t>(cut_top), r.width, static_cast<std::uint32_t>(bottom - cut_top)};
}

}  // namespace

std::optional<ScrollCopy> find_scroll(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after) {
  // Only the earlier quads that could have moved to a changed one count:
  // those of a shape and clip some changed quad has.
  FingerprintTable unchanged(before.size());
  for (const DrawnQuad& q : before) unchanged.emplace(q.fingerprint, 0);
  FingerprintTable wanted(after.size());
  for (const DrawnQuad& q : after) {
    if (!unchanged.contains(q.fingerprint)) wanted.emplace(mix_hash(q.shape, clip_key(q.clip)), 0);
  }
  std::vector<std::pair<std::uint64_t, float>> heights;  // by shape and clip
  for (const DrawnQuad& q : before) {
    const std::uint64_t key = mix_hash(q.shape, clip_key(q.clip));
    if (wanted.contains(key)) heights.emplace_back(key, q.y);
  }
  std::ranges::sort(heights, {}, [](const auto& entry) { return entry.first; });
  // One vote per pair of a changed quad and an earlier quad of its shape and
  // clip a whole number of pixels above or below it; counted in one sort.
  struct Vote {
    std::uint64_t key = 0;
    ClipRect clip;
    std::int32_t dy = 0;
  };
  std::vector<Vote> votes;
  for (const DrawnQuad& q : after) {
    if (unchanged.contains(q.fingerprint)) continue;
    const auto [first, last] = std::ranges::equal_range(heights, mix_hash(q.shape, clip_key(q.clip)), {},
                                                        [](const auto& entry) { return entry.first; });
    if (first == last || static_cast<std::size_t>(last - first) > kCrowded) continue;
    for (auto at = first; at != last; ++at) {
      const float d = q.y - at->second;
      if (d == 0 || d != std::round(d) || std::abs(d) >= static_cast<float>(q.clip.height)) continue;
      const auto dy = static_cast<std::int32_t>(d);
      votes.push_back({mix_hash(clip_key(q.clip), static_cast<std::uint32_t>(dy)), q.clip, dy});
    }
  }
  std::ranges::sort(votes, {}, &Vote::key);
  const Vote* best = nullptr;
  std::size_t best_count = 0;
  for (std::size_t i = 0; i < votes.size();) {
    std::size_t j = i;
    while (j < votes.size() && votes[j].key == votes[i].key) ++j;
    if (j - i > best_count) best = &votes[i], best_count = j - i;
    i = j;
  }
  if (!best || best_count < kMinAgreeing) return std::nullopt;
  return ScrollCopy{best->clip, best->dy};
}

std::vector<PixelRect> subtract(const PixelRect& r, const PixelRect& hole) {
  const PixelRect inside = intersection(r, hole);
  if (inside.width == 0 || inside.height == 0) return {r};
  std::vector<PixelRect> parts;
  const auto add = [&](std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h) {
    if (w > 0 && h > 0) parts.push_back({x, y, w, h});
  };
  add(r.x, r.y, r.width, inside.y - r.y);                                               // above
  add(r.x, inside.y + inside.height, r.width, r.y + r.height - inside.y - inside.height);  // below
  add(r.x, inside.y, inside.x - r.x, inside.height);                                      // left
  add(inside.x + inside.width, inside.y, r.x + r.width - inside.x - inside.width, inside.height);  // right
  return parts;
}

std::vector<PixelRect> changes_after_scroll(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after,
                                            std::span<const PixelRect> changed, const ScrollCopy& scroll) {
  const PixelRect to = scroll.to();
  // Only the quads reaching `to` decide its pixels, in their order.
  std::vector<DrawnQuad> moved_before, now;
  for (const DrawnQuad& q : before) {
    const PixelRect bounds = intersection(moved(q.bounds, scroll.dy), to);
    if (bounds.width == 0 || bounds.height == 0) continue;
    const float y = q.y + static_cast<float>(scroll.dy);
    // The scrolled clip holds all of `to` both before and after the move,
    // so its quads keep it; any other clip moves with its quads.
    const std::int64_t clip_shift = q.clip == scroll.clip ? 0 : scroll.dy;
    moved_before.push_back({bounds, placed_fingerprint(q.shape, y, q.clip, clip_shift), q.shape, y, q.clip});
  }
  for (const DrawnQuad& q : after) {
    const PixelRect bounds = intersection(q.bounds, to);
    if (bounds.width > 0 && bounds.height > 0) now.push_back({bounds, q.fingerprint, q.shape, q.y, q.clip});
  }
  std::vector<PixelRect> out = changed_rects(moved_before, now);
  for (const PixelRect& r : changed) {
    for (const PixelRect& part : subtract(r, to)) out.push_back(part);
  }
  return out;
}

bool scroll_pays(const ScrollCopy& scroll, std::span<const PixelRect> with_scroll, std::span<const PixelRect> without) {
  return total_area(with_scroll) + area(scroll.to()) / kCopiesPerDraw < total_area(without);
}

}  // namespace quorin::gpu
