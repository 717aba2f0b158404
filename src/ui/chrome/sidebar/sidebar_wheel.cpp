/*
 * Turns wheel steps into scroll positions for the sidebar's panels. sidebar_wheel_at finds the
 * panel under the pointer and moves either its tabs or, through scroll_panel_by_wheel, its
 * content. Positions are clamped to the overflow, and the result tells whether anything changed.
 */
#include "ui/chrome/sidebar/sidebar_wheel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/chrome/sidebar/sidebar_scrollbar_drag.h"

namespace quorin::ui {

namespace {

// Less than this is no room to scroll.
constexpr float kMinOverflow = 0.5F;
// The band at a panel's top that holds its tabs.
constexpr float kPanelHeaderBand = 27.0F;

bool move_to(float* scroll, float next) {
  // A NaN position never equals `next`, so it is replaced by a finite one.
  if (scroll == nullptr || *scroll == next) return false;
  *scroll = next;
  return true;
}

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0F; }

}  // namespace

bool scroll_panel_by_wheel(Sidebar& s, const SidebarFrame& f, std::size_t panel, bool sideways, float dx, float dy) {
  dx = finite_or_zero(dx);
  dy = finite_or_zero(dy);
  const bool dx_leads = std::fabs(dx) > std::fabs(dy);
  // When the rows fit the width, the step falls through and scrolls vertically by dy.
  if (dx_leads || (sideways && dy != 0.0F)) {
    const float overflow = panel_horizontal_overflow(f, panel);
    if (overflow > kMinOverflow) {
      float* scroll = sidebar_scroll_value(s, f, panel, ScrollbarAxis::Horizontal);
      if (scroll == nullptr) return false;
      // Positive dy moves back towards the start: position 100 with dy 30 gives 70.
      return move_to(scroll, std::clamp(finite_or_zero(*scroll) + (dx_leads ? dx : -dy), 0.0F, overflow));
    }
  }
  float* scroll = sidebar_scroll_value(s, f, panel, ScrollbarAxis::Vertical);
  if (scroll == nullptr) return false;
  const float overflow = panel_vertical_overflow(f, panel);
  // std::clamp needs an upper bound no lower than 0, hence the max.
  return move_to(scroll, std::clamp(finite_or_zero(*scroll) - dy, 0.0F, std::max(overflow, 0.0F)));
}

bool sidebar_wheel_at(Sidebar& s, const SidebarFrame& f, float x, float y, bool sideways, float dx, float dy) {
  const std::optional<PanelSpan> span = panel_at_y(f.spans, y - f.rect.y);
  if (!span || span->panel >= s.panels.size() || x < f.rect.x || x >= f.rect.x + f.rect.width) return false;
  const std::size_t p = span->panel;
  const float tabs_overflow = panel_tab_overflow(f, p);
  // Tabs that fit leave the wheel to the content, even over the header.
  if (y - f.rect.y < span->top + kPanelHeaderBand && tabs_overflow > kMinOverflow) {
    const float step = std::fabs(dy) < std::fabs(dx) ? finite_or_zero(dx) : -finite_or_zero(dy);
    return move_to(&s.panels[p].tab_scroll, std::clamp(clamped_tab_scroll(f, p) + step, 0.0F, tabs_overflow));
  }
  return scroll_panel_by_wheel(s, f, p, sideways, dx, dy);
}

}  // namespace quorin::ui
