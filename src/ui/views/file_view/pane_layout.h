#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/views/file_view/pane_node.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The laid-out rectangle of one pane.
struct PaneRect {
  std::uint32_t pane_id = 0;
  Rect rect;
  bool operator==(const PaneRect&) const = default;
};

// The 2-px bar between a split's children.
struct SplitDivider {
  std::uint32_t split_id = 0;
  Rect rect;
  bool stacked = false;  // a horizontal bar of a stacked split
  bool operator==(const SplitDivider&) const = default;
};

// A stretch of a vertical divider that runs beside a pane's tab strip.
struct TabStripSeam {
  std::uint32_t split_id = 0;
  Rect rect;
  bool operator==(const TabStripSeam&) const = default;
};

// How far a pane of a swapping split's first child is lifted (0..0.38).
struct PaneLift {
  std::uint32_t pane_id = 0;
  float lift = 0.0F;
};

// Where a swapping split's second child is drawn and how far the swap is
// from its ends (0..1).
struct SwapGhost {
  Rect rect;
  float amount = 0.0F;
};

// A window's pane tree laid out; rebuilt on every use and shared by
// painting and hit-testing.
struct PaneLayout {
  std::vector<PaneRect> rects;          // tree order
  std::vector<SplitDivider> dividers;   // in-order
  std::vector<TabStripSeam> seams;
  std::vector<PaneLift> lifts;
  std::vector<SwapGhost> ghosts;
  bool has_preview_tab = false;
  // While previews follow groups across windows: the window's number, shown
  // before each badge's, and whether a preview of another window follows
  // one of this window's groups.
  std::optional<std::uint32_t> window_number{};
  bool followed_elsewhere = false;
};

// The layout as shown this frame: animated ratios and running swaps.
PaneLayout build_pane_layout(const PaneNode& root, const Rect& area);
// With `target`, where the panes will settle: target ratios, no swaps.
PaneLayout layout_pane_tree(const PaneNode& root, const Rect& area, bool target);

// The rectangle of a pane in a layout; none when it is not shown.
std::optional<Rect> pane_rect_of(const PaneLayout& layout, std::uint32_t pane_id);
// The laid-out entry of a pane; none when it is not shown.
const PaneRect* pane_rect_in(const PaneLayout& layout, std::uint32_t pane_id);

}  // namespace quorin::ui
