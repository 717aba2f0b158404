/*
 * Turns a pane tree into flat lists of rectangles. One recursive walk divides the area split by
 * split and fills in panes, dividers and the lifts and ghosts of running swaps; a second pass then
 * compares the finished panes with the dividers to find the seams. The same walk gives the shown
 * and the settled layout, depending on the target flag.
 */
#include "ui/views/file_view/pane_layout.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <numbers>

#include "ui/views/file_view/split_geometry.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {

namespace {

constexpr float kMaxLift = 0.38F;
constexpr float kTouch = 0.5F;

void lay_out(const PaneNode& node, const Rect& r, bool target, PaneLayout& out) {
  if (const Pane* leaf = node.leaf()) {
    // Sizes are floored at 0, so no pane rectangle carries a negative width or height.
    out.rects.push_back(PaneRect{leaf->id, Rect{r.x, r.y, std::max(r.width, 0.0F), std::max(r.height, 0.0F)}});
    if (std::any_of(leaf->tabs.begin(), leaf->tabs.end(), [](const Tab& t) { return t.preview != nullptr; })) {
      out.has_preview_tab = true;
    }
    return;
  }
  const PaneSplit& split = *node.split();
  const SplitRects parts = split_rects(r, split.direction, target ? target_share(split) : shown_share(split));
  const SplitDivider divider{split.split_id, parts.divider, split.direction == SplitDirection::Stacked};
  const float swap = std::clamp(split.swap_progress, 0.0F, 1.0F);
  // The plain case visits first child, divider, second child, which keeps the dividers in order.
  if (target || swap == 0.0F) {
    lay_out(*split.first, parts.first, target, out);
    out.dividers.push_back(divider);
    lay_out(*split.second, parts.second, target, out);
    return;
  }
  // Right after a swap each child still sits where it was; both glide to
  // their new places as the progress falls to 0, the first one lifted.
  const std::size_t first_rects = out.rects.size();
  // The panes added from first_rects on are those of the first child's subtree, so the loop below
  // lifts a whole nested group together.
  lay_out(*split.first, lerp_rect(parts.first, parts.second, swap), target, out);
  // The sine is 0 at both ends of the swap and 1 halfway: a progress of 0.5 gives the full lift of
  // 0.38, while the ghost keeps the unscaled 1.
  const float lift = std::sin(std::clamp(1.0F - swap, 0.0F, 1.0F) * std::numbers::pi_v<float>);
  for (std::size_t i = first_rects; i < out.rects.size(); ++i) {
    out.lifts.push_back(PaneLift{out.rects[i].pane_id, lift * kMaxLift});
  }
  const Rect ghost = lerp_rect(parts.second, parts.first, swap);
  out.ghosts.push_back(SwapGhost{ghost, lift});
  out.dividers.push_back(divider);
  lay_out(*split.second, ghost, target, out);
}

// The stretches of each vertical divider beside the tab strips of the
// panes touching it, overlapping stretches merged.
void add_seams(PaneLayout& out, float strip_height) {
  struct Span {
    float start;
    float end;
  };
  for (const SplitDivider& d : out.dividers) {
    if (d.stacked) continue;
    std::vector<Span> spans;
    const Rect& dr = d.rect;
    for (const PaneRect& p : out.rects) {
      const Rect& pr = p.rect;
      const bool touches = std::fabs(pr.x + pr.width - dr.x) <= kTouch || std::fabs(pr.x - (dr.x + dr.width)) <= kTouch;
      if (!touches) continue;
      const float start = std::max(dr.y, pr.y);
      const float end = std::min(dr.y + dr.height, pr.y + strip_height);
      if (end - start > kTouch) spans.push_back(Span{start, end});
    }
    // strong_order is a total order even for NaN, which a plain < is not, and the merge below
    // relies on sorted starts.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const Span& a, const Span& b) { return std::strong_order(a.start, b.start) < 0; });
    std::vector<Span> merged;
    for (const Span& s : spans) {
      // With 30 px strips, panes at y 0 on both sides and one at y 301 give the spans 0..30, 0..30
      // and 301..331, which merge into two seams.
      if (!merged.empty() && s.start <= merged.back().end + kTouch) {
        merged.back().end = std::max(merged.back().end, s.end);
      } else {
        merged.push_back(s);
      }
    }
    for (const Span& s : merged) {
      out.seams.push_back(TabStripSeam{d.split_id, Rect{dr.x, s.start, dr.width, s.end - s.start}});
    }
  }
}

}  // namespace

PaneLayout layout_pane_tree(const PaneNode& root, const Rect& area, bool target) {
  PaneLayout out;
  lay_out(root, area, target, out);
  // The seams need the complete pane list, since panes after a divider are added later than the
  // divider itself.
  add_seams(out, tab_strip_metrics().height);
  return out;
}

PaneLayout build_pane_layout(const PaneNode& root, const Rect& area) { return layout_pane_tree(root, area, false); }

std::optional<Rect> pane_rect_of(const PaneLayout& layout, std::uint32_t pane_id) {
  const auto found = std::find_if(layout.rects.begin(), layout.rects.end(),
                                  [&](const PaneRect& r) { return r.pane_id == pane_id; });
  if (found == layout.rects.end()) return std::nullopt;
  return found->rect;
}

// The pointer refers into the layout's own vector, so it must not outlive the layout or a change
// to its rects.
const PaneRect* pane_rect_in(const PaneLayout& layout, std::uint32_t pane_id) {
  const auto found = std::ranges::find(layout.rects, pane_id, &PaneRect::pane_id);
  return found == layout.rects.end() ? nullptr : &*found;
}

}  // namespace quorin::ui
