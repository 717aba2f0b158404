/*
 * Brings stored sidebar state in line with the current frame: the panels hosted in panes, and the
 * tab scroll of the sidebar's own panels. Both functions compare with what was stored last to tell
 * a real change from a repeated frame.
 */
#include "ui/chrome/sidebar/hosted_panels.h"

#include <algorithm>
#include <cmath>

#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

bool same_panels_elsewhere(const std::vector<HostedSidebarPanel>& a, const std::vector<HostedSidebarPanel>& b) {
  return std::ranges::equal(a, b, [](const HostedSidebarPanel& x, const HostedSidebarPanel& y) {
    return x.kind == y.kind && x.pane_id == y.pane_id;
  });
}

}  // namespace

HostedChange collect_hosted_panels(Sidebar& s, std::vector<SidebarSectionKind> hidden,
                                   std::vector<HostedSidebarPanel> panels) {
  if (hidden == s.hidden_here && panels == s.hosted) return HostedChange::none;
  // Decided before the moves below, which overwrite the stored lists it compares with.
  const bool only_rects = hidden == s.hidden_here && same_panels_elsewhere(panels, s.hosted);
  s.hidden_here = std::move(hidden);
  s.hosted = std::move(panels);
  if (only_rects) return HostedChange::rects;
  s.hover = SidebarHit{};
  return HostedChange::all;
}

void sync_panel_tab_scroll(Sidebar& s, const SidebarMetrics& metrics, float window_width, float window_height) {
  const SidebarFrame f = sidebar_frame(s, metrics, window_width, window_height);
  for (const PanelSpan& span : f.spans) {
    const std::size_t p = span.panel;
    const SidebarSectionKind k = panel_section_kind(s, p);
    if (k == SidebarSectionKind::None || p >= s.panels.size()) continue;
    const Rect area = panel_tab_area(f, p);
    const std::vector<PanelTab> tabs = layout_panel_tabs(f, p);
    const float total = tabs.empty() ? 0 : tabs.back().x + tabs.back().width - area.x;
    SidebarPanel& panel = s.panels[p];
    float scroll = panel.tab_scroll;
    // Only a newly shown kind pulls its tab into view; doing so each frame would undo the user's
    // own scrolling.
    if (k != panel.shown_kind) {
      const auto tab = std::ranges::find_if(tabs, [&](const PanelTab& t) { return s.sections[t.section].kind == k; });
      if (tab != tabs.end()) {
        const float d = tab->x - area.x;
        if (scroll > d) scroll = d;
        // A tab at 180, 60 wide, in a strip of 200 scrolled to 0 moves the scroll to 240 - 200 =
        // 40.
        if (scroll + area.width < d + tab->width) scroll = d + tab->width - area.width;
      }
    }
    // The inner max keeps the upper bound at 0 when the tabs fit, since clamp needs ordered
    // bounds.
    scroll = std::clamp(scroll, 0.0F, std::max(0.0F, total - area.width));
    panel.shown_kind = k;
    if (std::abs(scroll - panel.tab_scroll) > 0.01F) panel.tab_scroll = scroll;
  }
}

}  // namespace quorin::ui
