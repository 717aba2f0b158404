/*
 * Turns pointer positions on a panel's scrollbar into scroll values. Arming records the panel,
 * axis and grab offset in the Sidebar and runs one drag step at once. Later steps read that stored
 * state and take the bar's rectangles from the frame they are given, so arming has to come first.
 */
#include "ui/chrome/sidebar/sidebar_scrollbar_drag.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

std::optional<ScrollbarRects> bar_of(const SidebarFrame& f, std::size_t panel, ScrollbarAxis axis) {
  return axis == ScrollbarAxis::Horizontal ? horizontal_scrollbar(f, panel) : vertical_scrollbar(f, panel);
}

}  // namespace

float* sidebar_scroll_value(Sidebar& s, const SidebarFrame& f, std::size_t panel, ScrollbarAxis axis) {
  const auto section = panel_section_index(s, panel);
  if (axis == ScrollbarAxis::Horizontal) return section ? &s.sections[*section].scroll_x : nullptr;
  if (shows_filter_hits(f, panel)) return &s.filter.hit_scroll;
  return section ? &s.sections[*section].scroll_y : &s.spare_scroll;
}

bool arm_sidebar_scrollbar(Sidebar& s, const SidebarFrame& f, std::size_t panel, ScrollbarAxis axis, float x,
                           float y) {
  const std::optional<ScrollbarRects> bar = bar_of(f, panel, axis);
  if (!bar) return false;
  const bool across = axis == ScrollbarAxis::Horizontal;
  const float at = across ? x : y;
  const float start = across ? bar->thumb.x : bar->thumb.y;
  const float length = across ? bar->thumb.width : bar->thumb.height;
  s.scrollbar_panel = panel;
  s.scrollbar_axis = axis;
  // With a thumb from 100 to 140, a press at 110 stores 10, while a press at 300 stores 20, half
  // the length.
  s.scrollbar_grab = at >= start && at <= start + length ? at - start : length / 2;
  // Needs the three fields set above; its result is dropped because a press that moves nothing
  // still arms the drag.
  sidebar_scrollbar_drag(s, f, x, y);
  return true;
}

bool sidebar_scrollbar_drag(Sidebar& s, const SidebarFrame& f, float x, float y) {
  if (s.scrollbar_axis == ScrollbarAxis::None) return false;
  const std::optional<ScrollbarRects> bar = bar_of(f, s.scrollbar_panel, s.scrollbar_axis);
  float* scroll = sidebar_scroll_value(s, f, s.scrollbar_panel, s.scrollbar_axis);
  if (!bar || scroll == nullptr) return false;
  const bool across = s.scrollbar_axis == ScrollbarAxis::Horizontal;
  const float track_start = across ? bar->track.x : bar->track.y;
  const float free = (across ? bar->track.width - bar->thumb.width : bar->track.height - bar->thumb.height);
  const float at = (across ? x : y) - s.scrollbar_grab - track_start;
  // A thumb as long as its track leaves no free space, so the division is skipped. With 150 free
  // and at 75, t is 0.5, and an overflow of 400 gives a scroll of 200.
  const float t = free > 0 ? std::clamp(at / free, 0.0F, 1.0F) : 0.0F;
  const float overflow =
      across ? panel_horizontal_overflow(f, s.scrollbar_panel) : panel_vertical_overflow(f, s.scrollbar_panel);
  const float next = t * overflow;
  if (std::fabs(next - *scroll) <= 0.01F) return false;
  *scroll = next;
  return true;
}

}  // namespace quorin::ui
