#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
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

// Without `here`: no hosted panel shows the kind. With it: the kind is the
// one drawn at `here`.
bool section_drawn_here(const Sidebar& s, SidebarSectionKind kind, std::optional<SidebarSectionKind> here);

// The x and width of where panel `p` is drawn: its pane's area for a
// hosted panel, the sidebar's rectangle for the sidebar's own.
std::pair<float, float> panel_area_extent(const Sidebar& s, std::size_t p, float window_width, float window_height);

// The section's title in the current language.
std::string_view section_title_text(SidebarSectionKind kind);

}  // namespace quorin::ui
