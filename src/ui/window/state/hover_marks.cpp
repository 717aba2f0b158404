/*
 * Compares two hover targets: the button index counts only for the filter-mode buttons, and two
 * empty targets match whatever their panes.
 */
#include "ui/window/state/hover_marks.h"

namespace quorin::ui {

namespace {
constexpr std::uint8_t kFilterModeButtons = 1;
}

bool same_hover_target(const HoverTarget& a, const HoverTarget& b) {
  if (a.element == kNoHoverElement || b.element == kNoHoverElement) return a.element == b.element;
  return a.pane_id == b.pane_id && a.element == b.element &&
         (a.element != kFilterModeButtons || a.sub_index == b.sub_index);
}

}  // namespace quorin::ui
