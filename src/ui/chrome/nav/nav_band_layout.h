#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The navigation band below a pane's tab strip, in pane-local coordinates.
struct NavSlot {
  bool present = false;
  Rect rect;
};
struct NavBandLayout {
  // back, forward, up, history, bookmark, path editing
  std::array<NavSlot, 6> slots;
  Rect breadcrumbs;       // the whole breadcrumb area
  Rect breadcrumb_list;   // 24 px narrower while the path-editing slot shows
};

struct BandButtonY {
  float y = 0;
  float line = 0;
};
// The 22-px button row centred in a toolbar-high band starting at `top`.
BandButtonY band_button_y(float top);

// `flags`: the optional history, bookmark and path-editing slots.
NavBandLayout nav_band_layout(float band_top, const std::array<bool, 3>& flags, float width);

struct BreadcrumbItem {
  bool chevron = false;  // a chevron follows this segment
  Rect chevron_rect;
  Rect segment;
};
// Breadcrumbs the band shows: up to the current folder with the
// current-only setting, else every part.
std::size_t breadcrumb_count(const Tab& tab);
// The width of every shown crumb with its 12-px padding and the chevrons
// between them; the trail scrolls by what exceeds its list width.
float breadcrumb_trail_width(const Tab& tab);
std::vector<BreadcrumbItem> breadcrumb_layout(const Tab& tab, float band_top, const std::array<bool, 3>& flags,
                                              float width);

}  // namespace quorin::ui
