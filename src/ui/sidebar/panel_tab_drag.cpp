#include "ui/sidebar/panel_tab_drag.h"

#include <algorithm>
#include <utility>

#include "ui/sidebar/sidebar_filter.h"
#include "ui/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

constexpr float kTabDragStartSquared = 25.0F;  // 5 px

}  // namespace

bool arm_panel_tab_drag(Sidebar& s, const SidebarFrame& f, std::size_t section, float x, float y) {
  if (filter_active(s) || section >= s.sections.size()) return false;
  const std::size_t p = panel_of_section(s, section);
  const std::vector<PanelTab> tabs = scrolled_panel_tabs(f, p);
  const auto tab = std::ranges::find(tabs, section, &PanelTab::section);
  if (tab == tabs.end()) return false;
  s.panel_tab_press = SidebarPanelTabPress{.section = section, .press_x = x, .press_y = y, .grab = x - tab->x};
  return true;
}

std::optional<bool> panel_tab_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y) {
  if (!s.panel_tab_press) return std::nullopt;
  SidebarPanelTabPress& press = *s.panel_tab_press;
  if (!press.started) {
    const float dx = x - press.press_x;
    const float dy = y - press.press_y;
    if (dx * dx + dy * dy < kTabDragStartSquared) return false;
    if (press.section >= s.sections.size()) return false;
    press.started = true;
    s.tab_drag = SectionTabDrag{.kind = s.sections[press.section].kind, .grab = press.grab};
  }
  if (!s.tab_drag) return false;
  s.tab_drag->pointer_x = x;
  s.tab_drag->pointer_y = y;
  s.tab_drag->target = section_drop_target(f, s.tab_drag->kind, x, y);
  return true;
}

bool drop_dragged_panel_tab(Sidebar& s) {
  const std::optional<SectionTabDrag> drag = s.tab_drag;
  finish_section_tab_drag(s);
  if (!drag || !drag->target || !drop_section_tab(s, drag->kind, *drag->target)) return false;
  show_section_kind(s, drag->kind);
  return true;
}

}  // namespace quorin::ui
