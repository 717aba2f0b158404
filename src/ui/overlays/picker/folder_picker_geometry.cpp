/*
 * Computes where the picker's parts lie and which of them a point falls on. Each layout is derived
 * anew from the window size, the wanted height, the rail setting and the button widths, so
 * drawing, hit testing and the edge drag agree as long as they pass the same window size. Row hits
 * are handed to the motion code, which knows the scroll and the fold.
 */
#include "ui/overlays/picker/folder_picker_geometry.h"

#include <algorithm>
#include <cmath>

#include "store/settings/settings_table.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/overlays/picker/folder_picker_motion.h"

namespace quorin::ui {

namespace {

constexpr float kViewGap = 10.0F;
constexpr float kRailResizeReach = 4.0F;
constexpr float kMinButtonWidth = 96.0F;

}  // namespace

float picker_rail_width(float setting) { return setting > 0 ? std::clamp(setting, 110.0F, 320.0F) : 150.0F; }

FolderPickerLayout folder_picker_layout_for(float window_width, float window_height, float wanted_height,
                                            float rail_setting, float confirm_width, float cancel_width) {
  FolderPickerLayout l;
  l.modal = modal_rect(window_width, window_height, wanted_height);
  l.content = modal_content_rect(l.modal);
  const Rect& c = l.content;
  const float rail = picker_rail_width(rail_setting);
  // Takes 26 off the content height, 20 of it for the destination line at the bottom. A content
  // height of 400 leaves 374, which holds 14 whole rows of 26; a tiny window still keeps one row.
  l.body_height = std::max(c.height - 6 - 20, kPickerRailRowHeight);
  l.list = Rect{c.x, c.y, rail, l.body_height};
  // The width stops at 0 when the rail and the gap use up the content.
  l.view = Rect{c.x + rail + kViewGap, c.y, std::max(c.width - rail - kViewGap, 0.0F), l.body_height};
  l.visible_rows = static_cast<std::size_t>(std::max(std::floor(l.body_height / kPickerRailRowHeight), 1.0F));
  l.confirm = modal_primary_button_rect(l.modal, confirm_width);
  l.cancel = modal_secondary_button_rect(l.modal, confirm_width, cancel_width);
  return l;
}

FolderPickerLayout folder_picker_layout(const FolderPicker& picker, float window_width, float window_height) {
  // Before the texts are shaped there is nothing to measure, so both buttons fall back to the
  // minimum width.
  const float confirm = picker.texts ? modal_button_width(picker.texts->confirm) : kMinButtonWidth;
  const float cancel = picker.texts ? modal_button_width(picker.texts->cancel) : kMinButtonWidth;
  return folder_picker_layout_for(window_width, window_height, picker.wanted_height, store::picker_rail_w(), confirm,
                                  cancel);
}

void clamp_rail_scroll(FolderPicker& picker, std::size_t visible_rows) {
  const std::size_t rows = picker.rail.size();
  // With 30 rows and 14 visible the first row can be at most 16; when all rows fit it is 0, which
  // also avoids unsigned wrap-around.
  const std::size_t last_first = rows > visible_rows ? rows - visible_rows : 0;
  picker.rail_scroll = std::min(picker.rail_scroll, last_first);
  // The drawn position is capped too, or a shortened rail would show empty space while it eases
  // back.
  picker.rail_scroll_shown = std::min(picker.rail_scroll_shown, static_cast<float>(last_first));
}

FolderPickerHit folder_picker_hit(const FolderPicker& picker, float window_width, float window_height, float x,
                                  float y) {
  using K = FolderPickerHitKind;
  if (!picker.open) return {};
  const FolderPickerLayout l = folder_picker_layout(picker, window_width, window_height);
  if (!holds_point(l.modal, x, y)) return {};
  const float edge = l.list.x + l.list.width;
  // Tested before the list, because the band reaches 4 px into it and would otherwise be taken as
  // a row hit.
  if (std::abs(x - edge) <= kRailResizeReach && y >= l.list.y && y < l.list.y + l.list.height) {
    return {.kind = K::RailResize};
  }
  if (holds_point(l.list, x, y)) {
    // Rows lie where they are drawn: through the scroll and a moving fold.
    if (const auto row = rail_row_at(picker, y - l.list.y)) return {.kind = K::RailRow, .row = *row};
    // Inside the rail but on no row, such as below the last one.
    return {.kind = K::Inside};
  }
  if (holds_point(l.view, x, y)) return {.kind = K::View};
  if (holds_point(l.confirm, x, y)) return {.kind = K::Confirm};
  if (holds_point(l.cancel, x, y)) return {.kind = K::Cancel};
  // What remains is the dialog's title, gaps and margins: still inside, so not the same as a point
  // outside.
  return {.kind = K::Inside};
}

}  // namespace quorin::ui
