#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "store/keys/action.h"
#include "text/font_context.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/input/pointer_release.h"
#include "ui/window/state/tab_mark_slot.h"
#include "ui/window/input/top_band_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the buttons mean: the primary button selects and presses, the
// context-menu button opens menus; both are key-map roles. Any other
// button runs the action its chord is bound to.
enum class ButtonRole : std::uint8_t { Primary, ContextMenu, Other };
ButtonRole button_role(const PressedButton& button);

// Services of the window and of subsystems the press chain hands presses
// to. An empty one stands for a layer the window does not have.
struct PointerPressHooks {
  // A toast button's action and the activity entry it works on, if any;
  // the toast is already removed.
  std::function<void(std::uint8_t, std::optional<std::uint64_t>)> toast_action;
  // A press while the inline rename editor is open: taken (with whether
  // something changed) when it lands on the editor or its commit keeps the
  // window busy; none lets the press go on.
  std::function<std::optional<bool>()> inline_rename;
  // A press while the batch-rename bar is open: taken when it lands on the
  // bar's row editor; elsewhere the row editor's text is kept for its row
  // and the press goes on (none).
  std::function<std::optional<bool>()> batch_rename;
  // The context menu: whether it is open, and a primary press while it is
  // (it always takes the press).
  std::function<bool()> menu_open;
  std::function<void()> press_on_menu;
  // The primary release while the menu is open (its top-level items act on
  // release); the menu takes it. True when something changed.
  std::function<bool()> release_on_menu;
  // A press of the context-menu button at the pointer: the menu of what
  // lies there (a row, the blank area, a tab...). True when something
  // changed.
  std::function<bool()> context_click;
  // Any other bound button.
  std::function<bool(store::Action)> run_action;
  // The title-bar zone: start moving the window (true when it started)
  // and toggle its zoomed state.
  std::function<bool()> start_window_drag;
  std::function<void()> toggle_zoom;
  ReleaseServices release;
  // What the pane bars hand presses to.
  PanePressServices pane;
  // What the quick bar, the main menu and the sidebar toggle hand presses to.
  TopBandPressServices top_band;
  // A press at the pointer on the sidebar: taken (with whether something
  // changed) or none when it lies elsewhere.
  std::function<std::optional<bool>()> sidebar;
  // What presses that bring up shaped texts use: the activity panel's
  // search field and the palette its "Open settings" opens.
  text::FontContext* fonts = nullptr;
  // The program's slot for the tab mark a preview placement leaves.
  TabMarkSlot* tab_marks = nullptr;
};

// One mouse-button event of a window. `modifiers` is the window's modifier
// word (Shift 0x4, Control 0x20, Alt 0x100, Super 0x800).
struct MouseButtonEvent {
  PressedButton button;
  bool pressed = false;
  std::uint32_t modifiers = 0;
};

// Routes a mouse-button event: a primary press goes through the window's
// layers from the most modal to the pane area and the first that takes it
// ends it; its release ends the drag capture and carries out what the
// press armed. True when the window must be drawn again.
// A press on a toast removes it; on one of its buttons it also runs the
// button's action. False when no toast lies under the pointer.
bool take_toast_press(UiState& ui, const PaneArea& area,
                      const std::function<void(std::uint8_t, std::optional<std::uint64_t>)>& run);

bool handle_mouse_button(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const MouseButtonEvent& event,
                         const PointerPressHooks& hooks);

// A pointer move after a single press on the title-bar zone, its button
// still held: once the pointer is the drag distance away from the press,
// the window move starts (once per press). True when it started.
bool title_press_moved(UiState& ui, const std::function<bool()>& start_window_drag);

// The empty part of a pane's tab strip, which stands in for a title bar.
bool in_title_bar_zone(const UiState& ui, const PaneArea& area, float x, float y);

}  // namespace quorin::ui
