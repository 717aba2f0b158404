#pragma once

#include <cstddef>
#include <vector>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// What a frame's pass over the section tabs changed.
enum class HostedChange : std::uint8_t {
  none,   // the same panels in the same places
  rects,  // only where the panels are drawn (a pane resized): the hover stays
  all,    // panels came, went or changed hands: the hover is dropped
};

// Takes this frame's hosted panels (the first tab group showing a section
// wins) and the kinds some tab of the window shows, which the sidebar
// leaves out. The stored lists are replaced only when they differ.
HostedChange collect_hosted_panels(Sidebar& s, std::vector<SidebarSectionKind> hidden,
                                   std::vector<HostedSidebarPanel> panels);

// Keeps each sidebar panel's tab strip scrolled so that the tab of the
// section it newly shows is in view, and within the strip's overflow.
void sync_panel_tab_scroll(Sidebar& s, const SidebarMetrics& metrics, float window_width, float window_height);

}  // namespace quorin::ui
