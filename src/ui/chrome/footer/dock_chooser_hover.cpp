/*
 * Tests the pointer against a pane's side-panel toggle and the column of dock buttons above it,
 * counting both edges of a range as inside.
 */
#include "ui/chrome/footer/dock_chooser_hover.h"

#include "ui/chrome/footer/dock_chooser_metrics.h"
#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

namespace {

constexpr float kMargin = 4.0F;

bool within_range(float v, float low, float high) { return v >= low && v <= high; }

}  // namespace

DockChooserHover dock_chooser_hover(const ToolbarLayout& t, float reveal, float x, float y) {
  DockChooserHover hover;
  // Without a toggle nothing is hovered, and `hot` stays at 255.
  if (!(t.details_width > 0.0F)) return hover;
  hover.toggle = within_range(x, t.details_x, t.details_x + kDockButton) && within_range(y, t.button_y, t.button_y + kDockButton);
  // With button_y at 200 the column starts at 200 - 4 x 26 - 4 = 92.
  const bool on_column = reveal > 0.0F && within_range(x, t.details_x - kMargin, t.details_x + kDockButton + kMargin) &&
                         within_range(y, t.button_y - 4.0F * kDockPitch - kMargin, t.top + t.row_height);
  hover.open = hover.toggle || on_column;
  hover.hot = dock_button_at(t, reveal, x, y);
  return hover;
}

}  // namespace quorin::ui
