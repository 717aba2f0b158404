/*
 * Routes mouse buttons, pointer moves and wheel steps to the palette while it is shown. Each
 * handler gets the palette from shown_palette and returns false when there is none, and true when
 * the palette has used up the event. Hit-testing and scrolling work from the current window size
 * and ask for a redraw where something may look different. A press may start a drag, which later
 * moves continue and the release ends.
 */
#include "app/events/palette_pointer.h"

#include <chrono>
#include <cstdlib>

#include "app/events/hover_refresh.h"
#include "app/events/text_input.h"
#include "platform/desktop/desktop_settings.h"
#include "ui/window/palette/palette_clicks.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_popup.h"
#include "ui/overlays/palette/palette_slider_drag.h"
#include "ui/window/palette/palette_slider_release.h"
#include "ui/overlays/palette/palette_wheel.h"
#include "ui/window/input/text_field_click.h"

namespace quorin::app {

namespace {

double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The folder picker the palette opens lies above it and takes the pointer.
ui::PaletteState* shown_palette(AppWindow& w) {
  if (w.ui.folder_picker.open) return nullptr;
  // find_palette is asked first, so palette_of is called only for a window that has a palette on
  // show.
  const ui::PaletteState* found = ui::find_palette(w.ui.palette_state);
  return found != nullptr && found->shown ? &ui::palette_of(w.ui.palette_state) : nullptr;
}

}  // namespace

// Unlike shown_palette, stays true while the folder picker lies above the palette.
bool palette_shown(const AppWindow& w) {
  const ui::PaletteState* found = ui::find_palette(w.ui.palette_state);
  return found != nullptr && found->shown;
}

bool palette_mouse_input(App& app, AppWindow& w, const platform::ev::MouseInput& e) {
  ui::PaletteState* state = shown_palette(w);
  if (state == nullptr) return false;
  const ui::PaneArea area = window_pane_area(w);
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  if (!e.pressed) {
    if (e.button == 0 && ui::end_palette_pointer_drags(w.ui, app.fonts)) w.window->request_redraw();
    // A release is never used up, even when it ended a drag, so the caller can go on handling it.
    return false;
  }
  // Presses of other buttons do nothing here but are still kept from what lies beneath the
  // palette.
  if (e.button != 0) return true;
  const ui::PaletteClick click{
      .element = ui::palette_hit_test(*state, area.window_width, area.window_height, px, py),
      .shift = (w.ui.keyboard.modifiers & platform::kModShift) != 0,
      .x = px,
      .y = py,
      .window_width = area.window_width,
      .window_height = area.window_height,
      .now = seconds_now(),
      .double_click_interval = platform::double_click_interval_ms(platform::desktop_settings()) / 1000.0,
      .place_caret =
          [&] {
            WindowTextInput input(app, w);
            ui::text_field_click(input.routing(), ui::TextFocusKind::PaletteQuery, area, px, py);
          },
  };
  ui::PaletteServices services = ui::default_palette_services(app.fonts, app.tab_context);
  if (ui::handle_palette_click(w.ui, click, services)) refresh_hover(w);
  // The cursor and the redraw do not wait for the result above, which covers only the hover.
  refresh_cursor(w);
  w.window->request_redraw();
  return true;
}

bool palette_pointer_moved(App& app, AppWindow& w) {
  ui::PaletteState* state = shown_palette(w);
  if (state == nullptr) return false;
  const ui::PaneArea area = window_pane_area(w);
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  // A held slider comes before a held scrollbar. Either one uses up the move even when its value
  // did not change.
  if (ui::palette_slider_dragging(*state)) {
    if (ui::drag_list_slider(*state, app.fonts, px, area.window_width, area.window_height)) {
      w.window->request_redraw();
    }
    return true;
  }
  // A which of 2 means that no scrollbar is held.
  if (state->scrollbar_drag.which != 2) {
    if (ui::drag_palette_scrollbar(*state, py, area.window_width, area.window_height)) w.window->request_redraw();
    return true;
  }
  return false;
}

bool palette_wheel(App& app, AppWindow& w, const ui::WheelAt& at, const ui::NotchCounter& ui_scale_notches) {
  ui::PaletteState* state = shown_palette(w);
  if (state == nullptr) return false;
  const ui::PaneArea area = window_pane_area(w);
  const std::uint32_t width = area.window_width;
  const std::uint32_t height = area.window_height;
  // A purely sideways step is used up without scrolling.
  if (at.dy == 0) return true;
  // A wheel step up shows earlier rows; a line step moves three rows.
  const std::int64_t rows = (at.dy > 0 ? -1 : 1) * (at.pixels ? 1 : 3);
  bool moved = false;
  if (state->choice.kind != ui::kNoChoicePopup) {
    const ui::Rect list = ui::choice_popup_rect(*state, state->choice.kind, width, height,
                                                ui::palette_rect(*state, width, height)).rect;
    // While a choice popup is open, a step outside its list moves nothing, and the rows behind it
    // stay put too.
    if (ui::point_in_rect(list, at.x, at.y)) moved = ui::scroll_choice_popup(*state, rows, width, height);
  } else if (const auto scale = ui::list_slider_row(*state, width, height, ui::ListSlider::ui_scale);
             scale && !ui::any_sub_page_open(*state) && ui::point_in_rect(scale->row, at.x, at.y)) {
    // The counter is read only over the interface scale row. It may give 0, and then the step is
    // used up with no change.
    const std::int32_t notches = ui_scale_notches();
    const bool fine = (w.ui.keyboard.modifiers & platform::kModShift) != 0;
    for (std::int32_t i = 0; i < std::abs(notches); ++i) {
      // One call per notch: -2 steps the scale down twice, by the fine amount while Shift is held.
      ui::step_ui_scale(w.ui, notches > 0 ? 1 : -1, fine, app.fonts);
    }
    moved = notches != 0;
  } else {
    moved = ui::scroll_palette(*state, rows, width, height, at.x);
  }
  if (moved) {
    refresh_hover(w);
    w.window->request_redraw();
  }
  return true;
}

}  // namespace quorin::app
