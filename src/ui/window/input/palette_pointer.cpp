/*
 * Routes mouse buttons, pointer moves and the wheel to the settings palette while it is shown and
 * no folder picker lies above it. A press is hit-tested and passed to the click handler, moves
 * then feed whichever drag is held, and the release ends the drags. The three entry points share
 * the palette state in the window's UI state and measure against the pane area taken anew for each
 * event. Their result tells the caller whether the event stops here, not whether anything changed.
 */
#include "ui/window/input/palette_pointer.h"

#include <chrono>
#include <cstdlib>

#include "platform/desktop/desktop_settings.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/palette_slider_drag.h"
#include "ui/overlays/palette/palette_wheel.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/text_routing/text_field_click.h"
#include "ui/window/text_routing/window_text_input.h"
#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/palette_slider_release.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {

namespace {

// The steady clock never jumps with the wall clock, so the time between two clicks stays true.
double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The folder picker the palette opens lies above it and takes the pointer.
PaletteState* shown_palette(UiState& ui) {
  // A null result makes all three entry points return false, leaving the event to the rest of the
  // window.
  if (ui.folder_picker.open) return nullptr;
  const PaletteState* found = find_palette(ui.palette_state);
  return found != nullptr && found->shown ? &palette_of(ui.palette_state) : nullptr;
}

}  // namespace

PagePointer page_pointer(const PaletteState& state, float x, float y, const PaneArea& area) {
  // The palette's rectangle is computed from the current state and window size, so pages test the
  // pointer against where the palette is now.
  return {x, y, {palette_rect(state, area.window_width, area.window_height), area.window_width, area.window_height}};
}

bool palette_mouse_input(const WindowContext& w, const platform::ev::MouseInput& e) {
  PaletteState* state = shown_palette(w.ui);
  if (state == nullptr) return false;
  const PaneArea area = window_pane_area(w);
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  if (!e.pressed) {
    if (e.button == 0) {
      WindowPageServices services{w.ui, w.fonts, w.tabs};
      // The page's release is run first and its result stored, so that it and the call below both
      // happen; joined directly in one ||, the first success would skip the other and leave its
      // drag held.
      const bool page_drag = page_release(services, page_pointer(*state, px, py, area));
      if (end_palette_pointer_drags(w.ui, w.fonts) || page_drag) w.host.repaint();
    }
    return false;
  }
  if (e.button != 0) {
    // While the shortcuts page records, another button is the new chord.
    if (pages::KeyboardShortcuts::recording(*state)) {
      // The held modifiers become part of the chord, as they would for a key.
      pages::KeyboardShortcuts::record_chord(*state, store::chord_from_button(w.ui.keyboard.modifiers, e.button, e.extra));
      w.host.repaint();
    }
    return true;
  }
  // The time and the double-click interval must share a unit, so the system's milliseconds are
  // divided down to seconds: 500 becomes 0.5. The caret is placed through a callback, leaving the
  // click handler to decide whether the press calls for it.
  const PaletteClick click{
      .element = palette_hit_test(*state, area.window_width, area.window_height, px, py),
      .shift = (w.ui.keyboard.modifiers & platform::kModShift) != 0,
      .x = px,
      .y = py,
      .window_width = area.window_width,
      .window_height = area.window_height,
      .now = seconds_now(),
      .double_click_interval = platform::double_click_interval_ms(platform::desktop_settings()) / 1000.0,
      .place_caret =
          [&] {
            // The lambda captures this function's locals by reference, so it may run only before
            // palette_mouse_input returns.
            WindowTextInput input(w.ui, w.fonts, w.tabs);
            text_field_click(input.routing(), TextFocusKind::PaletteQuery, area, px, py);
          },
  };
  PaletteServices services = default_palette_services(w.fonts, w.tabs);
  // The hover is refreshed when the handler asks for it, but the cursor and the repaint follow
  // every primary press, and the press counts as taken wherever it landed.
  if (handle_palette_click(w.ui, click, services)) refresh_hover(w);
  refresh_cursor(w);
  w.host.repaint();
  return true;
}

bool palette_pointer_moved(const WindowContext& w) {
  PaletteState* state = shown_palette(w.ui);
  if (state == nullptr) return false;
  const PaneArea area = window_pane_area(w);
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  if (palette_slider_dragging(*state)) {
    // A held drag takes the move even when the value stays the same; the result of the call
    // decides only about the repaint.
    if (drag_list_slider(*state, w.fonts, px, area.window_width, area.window_height)) w.host.repaint();
    return true;
  }
  if (state->scrollbar_drag.which != 2) {
    if (drag_palette_scrollbar(*state, py, area.window_width, area.window_height)) w.host.repaint();
    return true;
  }
  WindowPageServices services{w.ui, w.fonts, w.tabs};
  if (page_drag(services, page_pointer(*state, px, py, area))) {
    w.host.repaint();
    return true;
  }
  return false;
}

bool palette_wheel(const WindowContext& w, const WheelAt& at, const NotchCounter& ui_scale_notches) {
  PaletteState* state = shown_palette(w.ui);
  if (state == nullptr) return false;
  const PaneArea area = window_pane_area(w);
  const std::uint32_t width = area.window_width;
  const std::uint32_t height = area.window_height;
  // A wheel event without vertical movement is still taken, so it cannot scroll what lies under
  // the palette. Below, only the sign of dy is used: a pixel step up gives -1 row, a line step
  // down gives 3.
  if (at.dy == 0) return true;
  // A wheel step up shows earlier rows; a line step moves three rows.
  const std::int64_t rows = (at.dy > 0 ? -1 : 1) * (at.pixels ? 1 : 3);
  bool moved = false;
  // An open choice pop-up shuts out the other branches: with the pointer outside its list the
  // wheel moves nothing.
  if (state->choice.kind != kNoChoicePopup) {
    const Rect list =
        choice_popup_rect(*state, state->choice.kind, width, height, palette_rect(*state, width, height)).rect;
    if (point_in_rect(list, at.x, at.y)) moved = scroll_choice_popup(*state, rows, width, height);
  } else if (const auto scale = list_slider_row(*state, width, height, ListSlider::ui_scale);
             scale && !any_sub_page_open(*state) && point_in_rect(scale->row, at.x, at.y)) {
    // The counter is asked only over this row, and it may answer 0, in which case the scale stays
    // put. An answer of -3 makes three single steps down, fine ones while Shift is held.
    const std::int32_t notches = ui_scale_notches();
    const bool fine = (w.ui.keyboard.modifiers & platform::kModShift) != 0;
    for (std::int32_t i = 0; i < std::abs(notches); ++i) {
      step_ui_scale(w.ui, notches > 0 ? 1 : -1, fine, w.fonts);
    }
    moved = notches != 0;
  } else if (WindowPageServices services{w.ui, w.fonts, w.tabs};
             pages::Appearance::wheel_slider(services, page_pointer(*state, at.x, at.y, area), at.dy > 0 ? 1 : -1)) {
    moved = true;
  } else {
    // The pointer's x goes along so that the scroll can tell the rail from the list.
    moved = scroll_palette(*state, rows, width, height, at.x);
  }
  if (moved) {
    // The content has moved under a resting pointer, so what it hovers must be found again.
    refresh_hover(w);
    w.host.repaint();
  }
  return true;
}

}  // namespace quorin::ui
