#include "ui/chrome/footer/dock_chooser_hover.h"

#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/views/panes/pane_layout.h"

namespace quorin::ui {

namespace {

constexpr float kButton = 22.0F;
constexpr float kPitch = 26.0F;
constexpr float kMargin = 4.0F;

bool within(float v, float low, float high) { return v >= low && v <= high; }

}  // namespace

DockChooserHover dock_chooser_hover(const ToolbarLayout& t, float reveal, float x, float y) {
  DockChooserHover hover;
  if (!(t.details_width > 0.0F)) return hover;
  hover.toggle = within(x, t.details_x, t.details_x + kButton) && within(y, t.button_y, t.button_y + kButton);
  const bool on_column = reveal > 0.0F && within(x, t.details_x - kMargin, t.details_x + kButton + kMargin) &&
                         within(y, t.button_y - 4.0F * kPitch - kMargin, t.top + t.row_height);
  hover.open = hover.toggle || on_column;
  hover.hot = dock_button_at(t, reveal, x, y);
  return hover;
}

}  // namespace quorin::ui
