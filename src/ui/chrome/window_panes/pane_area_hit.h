#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Whether a pane's edge meets a divider's edge on one side: the two edges
// lie less than half a pixel apart.
bool pane_above_divider(const SplitDivider& divider, const Rect& pane);
bool pane_below_divider(const SplitDivider& divider, const Rect& pane);
bool pane_left_of_divider(const SplitDivider& divider, const Rect& pane);
bool pane_right_of_divider(const SplitDivider& divider, const Rect& pane);

// How far across a divider a press still grabs it: a fifth of the smaller of
// the two panes beside it where the pointer is (`along`: the pointer's
// coordinate along the divider), at least 12 px. A side without a pane
// counts as size 0.
float divider_grab_slack(const PaneLayout& layout, const SplitDivider& divider, float along);

// The first divider of the layout under the point, with its grab slack.
std::optional<SplitDivider> divider_at(const PaneLayout& layout, float x, float y);

// Where something dropped on a pane would go: a split on one side (the
// 30 % bands at the top and bottom first, then left and right) or the pane
// itself, with the part of the pane that shows it.
struct SplitDropZone {
  bool split = false;
  bool vertical = false;     // a top or bottom band
  bool second_half = false;  // bottom or right
  std::uint32_t pane_id = 0;
  Rect highlight;
  bool operator==(const SplitDropZone&) const = default;
};
SplitDropZone split_drop_zone(const PaneRect& pane, float x, float y);

// What lies under a point of the pane area: a divider (by its split), else a
// pane with the zone of the point, else nothing.
struct PaneAreaHit {
  enum class Kind : std::uint8_t { Nothing, Divider, Pane };
  Kind kind = Kind::Nothing;
  std::uint32_t split_id = 0;
  SplitDropZone zone;
  bool operator==(const PaneAreaHit&) const = default;
};
PaneAreaHit pane_area_hit(const PaneLayout& layout, float x, float y);

}  // namespace quorin::ui
