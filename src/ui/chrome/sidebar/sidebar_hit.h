#pragma once

#include <functional>
#include <string_view>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// What the hit test needs beside the sidebar: the metrics, the window size
// and which Places paths are network places the user added.
struct SidebarHitInput {
  SidebarMetrics metrics{};
  float window_width = 0;
  float window_height = 0;
  std::function<bool(std::string_view)> user_network_place{};
};

// What lies under the window point (x, y): the toggle button, the sidebar's
// parts, or a section shown in a pane tab.
SidebarHit hit_test_sidebar(const Sidebar& s, const SidebarHitInput& in, float x, float y);

bool sidebar_hit_eq(const SidebarHit& a, const SidebarHit& b);

// Stores the hit as the hover; true when it changed.
bool set_sidebar_hover(Sidebar& s, const SidebarHit& hit);

// The metrics of the current settings: font size, UI scale and the quick
// bar's row height.
SidebarMetrics current_sidebar_metrics();

// The hover for the pointer at (x, y) in a window of that size; true when
// it changed.
bool update_sidebar_hover(Sidebar& s, float window_width, float window_height, float x, float y);

}  // namespace quorin::ui
