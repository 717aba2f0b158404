#include "ui/window/input/pointer_press.h"

#include "ui/window/input/pointer_dispatch.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "platform/window/window_event.h"
#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/window/input/activity_panel_press.h"
#include "ui/overlays/dialogs/paste_conflict_input.h"
#include "ui/window/drag/drop_confirm_press.h"
#include "ui/window/drag/drag_cancel.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/overlays/toasts/toast_area.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "ui/chrome/transfers/transfer_pill_press.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/walks/pane_popups.h"
#include "ui/window/actions/preview_placement_actions.h"
#include "ui/window/actions/text_menu_actions.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/vim/sidebar_keyboard.h"

namespace quorin::ui {

namespace {

// How long after the double-click interval a slow second click on the
// cursor item starts its rename.
constexpr std::chrono::milliseconds kDelayedPressSlack{70};

struct PressContext {
  UiState& ui;
  const ui::TabContext& ctx;
  const PaneArea& area;
  const PointerPressHooks& hooks;
  bool shift = false;
  bool command = false;
  bool changed = false;
};

// A consumer either takes the press (the value says whether it changed
// something) or lets it go on (none).
using Consumer = std::optional<bool> (*)(PressContext&);

// A press on a toast removes it; on one of its buttons it also runs the
// button's action.
std::optional<bool> press_toast(PressContext& c) {
  if (!take_toast_press(c.ui, c.area, c.hooks.toast_action)) return std::nullopt;
  return true;
}

// The transfer pill takes a press on it; a press elsewhere collapses it
// when it is expanded and goes on.
std::optional<bool> press_transfer_pill(PressContext& c) {
  switch (transfer_pill_press(c.ui.transfer_pill, static_cast<float>(c.area.window_width),
                              static_cast<float>(c.area.window_height), static_cast<float>(c.ui.pointer_x),
                              static_cast<float>(c.ui.pointer_y))) {
    case TransferPillPress::Taken: return true;
    case TransferPillPress::Collapsed: c.changed = true; return std::nullopt;
    case TransferPillPress::Missed: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<bool> press_inline_rename(PressContext& c) {
  if (!c.ui.inline_rename || !c.hooks.inline_rename) return std::nullopt;
  const std::optional<bool> taken = c.hooks.inline_rename();
  // A press that committed the rename goes on, and the window is redrawn.
  c.changed = true;
  return taken;
}

std::optional<bool> press_batch_rename(PressContext& c) {
  if (!c.ui.batch_rename || !c.hooks.batch_rename) return std::nullopt;
  const std::optional<bool> taken = c.hooks.batch_rename();
  c.changed = true;
  return taken;
}

std::optional<bool> press_context_menu(PressContext& c) {
  if (!c.hooks.menu_open || !c.hooks.menu_open()) return std::nullopt;
  if (c.hooks.press_on_menu) c.hooks.press_on_menu();
  return true;
}

// A capture still active here lost its release: it is cancelled and the
// press goes on.
std::optional<bool> cancel_lost_capture(PressContext& c) {
  c.changed |= cancel_drag(c.ui);
  return std::nullopt;
}

// The open name-clash dialog takes every press.
std::optional<bool> press_paste_conflict(PressContext& c) {
  if (!c.ui.paste_conflict_dialog.open) return std::nullopt;
  return paste_conflict_press(c.ui.paste_conflict_dialog, static_cast<float>(c.area.window_width),
                              static_cast<float>(c.area.window_height), static_cast<float>(c.ui.pointer_x),
                              static_cast<float>(c.ui.pointer_y));
}

float pointer_x(const PressContext& c) { return static_cast<float>(c.ui.pointer_x); }
float pointer_y(const PressContext& c) { return static_cast<float>(c.ui.pointer_y); }

// The preview placement chooser takes every press: it ends, placing the
// tab when the press lies on a target.
std::optional<bool> press_preview_placement(PressContext& c) {
  if (!c.ui.preview_placement.active) return std::nullopt;
  // Without the program's slot the placement marks nothing lasting.
  TabMarkSlot unkept;
  return preview_placement_press(c.ui, c.ctx, c.hooks.tab_marks != nullptr ? *c.hooks.tab_marks : unkept, c.area,
                                 pointer_x(c), pointer_y(c));
}

// The open text menu of a preview takes every press.
std::optional<bool> press_text_menu(PressContext& c) {
  if (!c.ui.small_menus.text_area.open) return std::nullopt;
  text_menu_press(c.ui, static_cast<float>(c.area.window_width), static_cast<float>(c.area.window_height), pointer_x(c),
                  pointer_y(c));
  return true;
}

// The open drop confirmation menu takes every press.
std::optional<bool> press_drop_menu(PressContext& c) {
  return press_drop_confirm_menu(c.ui, static_cast<float>(c.area.window_width), static_cast<float>(c.area.window_height),
                                 static_cast<float>(c.ui.pointer_x), static_cast<float>(c.ui.pointer_y),
                                 c.hooks.release.start_drop_paste);
}

// The window's transient and modal layers, most modal first. Layers this
// window does not have yet sit in this order when they come: the vim key
// reference before the toasts; the bookmarks pop-up between
// the lost capture and the paste-conflict dialog; after it the
// archive-password and hide-pattern dialogs and the preview follow menu
// before the preview placement; the folder picker, the layout template
// dialog, the bookmark form and the confirm dialog after it. The
// drop-confirm menu starts a chain of its own, so that a layer above it
// taking a press while it is open can be told apart.
constexpr std::array<Consumer, 8> kOverlaysAboveDropMenu = {
    press_toast,        press_transfer_pill, press_inline_rename,  press_batch_rename,
    press_context_menu, cancel_lost_capture, press_paste_conflict, press_preview_placement};
constexpr std::array<Consumer, 2> kOverlaysFromDropMenu = {press_drop_menu, press_text_menu};

constexpr std::string_view kPointerLogTarget = "[quorin::app::events::pointer] ";

// The pop-ups of every pane but the one under the pointer close.
std::optional<bool> close_missed_popups(PressContext& c) {
  const PaneLayout layout = layout_panes(c.ui, c.area.content);
  const std::optional<PaneRect> hit =
      pane_at(layout, static_cast<float>(c.ui.pointer_x), static_cast<float>(c.ui.pointer_y));
  if (hit) {
    c.changed |= close_other_pane_popups(c.ui.pane_root, hit->pane_id);
  } else {
    walk_panes(c.ui.pane_root, [&](Pane& pane) { c.changed |= close_pane_popups(pane); });
  }
  return std::nullopt;
}

TopBandGeometry press_top_band_geometry(const PressContext& c) {
  return TopBandGeometry{.width = static_cast<float>(c.area.window_width), .row_height = quick_bar_row_height()};
}


std::optional<bool> close_missed_bar_lists(PressContext& c) {
  const bool open = c.ui.quick_bar.overflow_open || c.ui.quick_bar.dropdown.has_value();
  close_missed_quick_bar_lists(c.ui, press_top_band_geometry(c), pointer_x(c), pointer_y(c));
  c.changed |= open && !(c.ui.quick_bar.overflow_open || c.ui.quick_bar.dropdown.has_value());
  return std::nullopt;
}

std::optional<bool> press_corner_menu(PressContext& c) {
  return press_main_menu(c.ui, press_top_band_geometry(c), pointer_x(c), pointer_y(c), c.hooks.top_band);
}

std::optional<bool> press_open_bar_list(PressContext& c) {
  return press_quick_bar_list(c.ui, press_top_band_geometry(c), pointer_x(c), pointer_y(c), c.hooks.top_band, c.command);
}

std::optional<bool> press_sidebar_area(PressContext& c) {
  return c.hooks.sidebar ? c.hooks.sidebar() : std::nullopt;
}

std::optional<bool> press_sidebar_button(PressContext& c) {
  return press_sidebar_toggle(c.ui, press_top_band_geometry(c), pointer_x(c), pointer_y(c), c.hooks.top_band);
}

ActivityWindow press_activity_window(const PressContext& c) {
  return {static_cast<float>(c.area.window_width), static_cast<float>(c.area.window_height), quick_bar_row_height()};
}

// The open activity panel closes when a press lands outside it and its
// button (with activity_auto_close on); the press goes on.
std::optional<bool> activity_auto_close(PressContext& c) {
  c.changed |= activity_auto_close_press(c.ui.activity, c.ui.activity_panel_open, press_activity_window(c), pointer_x(c),
                                         pointer_y(c));
  return std::nullopt;
}

// The open activity panel takes every press inside it.
std::optional<bool> press_activity_panel(PressContext& c) {
  return ui::activity_panel_press(c.ui, c.ctx, press_activity_window(c), pointer_x(c), pointer_y(c), c.command, c.hooks.fonts);
}

std::optional<bool> press_activity(PressContext& c) {
  return press_activity_button(c.ui, press_top_band_geometry(c), pointer_x(c), pointer_y(c));
}

std::optional<bool> press_bar(PressContext& c) {
  return press_quick_bar(c.ui, press_top_band_geometry(c), pointer_x(c), pointer_y(c), c.hooks.top_band, c.command);
}

// A double press zooms the window; a single one arms its move, which the
// pointer starts by moving away with the button held.
std::optional<bool> press_title_bar_zone(PressContext& c) {
  PointerState& p = c.ui.pointer;
  if (capture_active(p.capture)) return std::nullopt;
  if (!in_title_bar_zone(c.ui, c.area, static_cast<float>(c.ui.pointer_x), static_cast<float>(c.ui.pointer_y))) {
    return std::nullopt;
  }
  const base::SteadyTime now = p.timing.now();
  if (p.title_press_time && now >= *p.title_press_time && now - *p.title_press_time <= p.timing.double_click_interval()) {
    p.title_press_time.reset();
    if (c.hooks.toggle_zoom) c.hooks.toggle_zoom();
    return true;
  }
  p.title_press_time = now;
  p.title_press_point = std::pair{c.ui.pointer_x, c.ui.pointer_y};
  return true;
}

std::optional<bool> press_pane_area(PressContext& c) {
  // A press in the panes takes the keyboard back from the sidebar.
  const bool left_sidebar = store::vim_mode() && sidebar_has_keyboard(c.ui);
  if (left_sidebar) leave_sidebar_keyboard(c.ui, false);
  const bool changed = left_sidebar | pane_pointer_pressed(c.ui, c.ctx, c.area, c.shift, c.command, c.hooks.pane);
  PointerState& p = c.ui.pointer;
  if (p.delayed_press_request) {
    p.delayed_folder_press = DelayedFolderPress{*std::exchange(p.delayed_press_request, std::nullopt),
                                                p.timing.now() + p.timing.double_click_interval() + kDelayedPressSlack};
  }
  return changed;
}

// The window chrome and last the pane area. Layers to come sit in this
// order: the palette before the corner menu; the sidebar before its toggle.
constexpr std::array<Consumer, 12> kChromeConsumers = {
    activity_auto_close, close_missed_popups,  close_missed_bar_lists, press_corner_menu,
    press_activity_panel, press_open_bar_list, press_sidebar_area,     press_sidebar_button,
    press_activity,       press_bar,           press_title_bar_zone,   press_pane_area};

template <std::size_t N>
std::optional<bool> run_chain(const std::array<Consumer, N>& chain, PressContext& c) {
  for (const Consumer consumer : chain) {
    if (const auto taken = consumer(c)) return taken;
  }
  return std::nullopt;
}

bool primary_press(PressContext& c) {
  PointerState& p = c.ui.pointer;
  p.delayed_folder_press.reset();
  p.pending_open.reset();
  p.pending_single_click_open.reset();
  p.pending_column_open.reset();
  std::optional<bool> taken = run_chain(kOverlaysAboveDropMenu, c);
  if (taken && c.ui.small_menus.drop_confirm.open) {
    base::log_warn(std::string(kPointerLogTarget) +
                   "🔴 左键被前置浮层链吞掉，而拖放菜单仍开着 ⇒ 有更上层的模态在场");
  }
  if (!taken) taken = run_chain(kOverlaysFromDropMenu, c);
  if (taken) {
    // An overlay press breaks a double click in the pane area.
    p.blank_press_record.time.reset();
    p.target_press_record.time.reset();
    return c.changed || *taken;
  }
  taken = run_chain(kChromeConsumers, c);
  return c.changed || taken.value_or(false);
}

bool primary_release(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const PointerPressHooks& hooks) {
  if (hooks.menu_open && hooks.menu_open()) return hooks.release_on_menu && hooks.release_on_menu();
  const PointerDispatchServices services{
      .menu_hover = {}, .release_on_menu = hooks.release_on_menu, .run_pending_action = {}, .release = hooks.release};
  return dispatch_pointer_released(ui, ctx, area, services);
}

}  // namespace

bool take_toast_press(UiState& ui, const PaneArea& pane_area,
                      const std::function<void(std::uint8_t, std::optional<std::uint64_t>)>& run) {
  const ToastArea area = toast_area(ui.transfer_pill, static_cast<float>(pane_area.window_width),
                                    static_cast<float>(pane_area.window_height));
  const std::optional<ToastHit> hit = toast_hit_test(ui.toasts, area.width, area.height,
                                                     static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
  if (!hit) return false;
  remove_toast(ui.toasts, hit->index);
  if (hit->action && *hit->action != kNoToastAction && run) run(*hit->action, hit->entry);
  return true;
}

ButtonRole button_role(const PressedButton& button) {
  const store::KeyBindings bindings = store::copy_key_map();
  const store::Chord pressed = store::chord_from_button(0, button.kind, button.code);
  const auto is = [&](store::Action action) {
    return store::same_button(store::role_button(bindings, static_cast<std::uint8_t>(action)), pressed);
  };
  if (is(store::Action::PrimaryClick)) return ButtonRole::Primary;
  if (is(store::Action::ContextMenu)) return ButtonRole::ContextMenu;
  return ButtonRole::Other;
}

bool in_title_bar_zone(const UiState& ui, const PaneArea& area, float x, float y) {
  if (on_empty_quick_bar(ui, static_cast<float>(area.window_width), x, y)) return true;
  const PaneLayout layout = layout_panes(ui, area.content);
  if (split_divider_hit(layout, x, y)) return false;
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || !(pane->tab_strip_height > 0.0F)) continue;
    if (x < r.rect.x || x > r.rect.x + r.rect.width || y < r.rect.y || y > r.rect.y + pane->tab_strip_height) continue;
    const TabStripInsets insets = pane_strip_insets(layout, r, area.window_width);
    const TabStripHit hit = tab_strip_hit(true, tab_strip_tabs(*pane), pane->active, pane->hovered_tab, x - r.rect.x,
                                          y - r.rect.y, r.rect.width, insets.right, insets.left, pane->tab_strip_scroll);
    return hit.kind == TabStripHitKind::none;
  }
  return false;
}

bool title_press_moved(UiState& ui, const std::function<bool()>& start_window_drag) {
  PointerState& p = ui.pointer;
  if (!p.title_press_point || !p.pressed_button) return false;
  const double dx = ui.pointer_x - p.title_press_point->first;
  const double dy = ui.pointer_y - p.title_press_point->second;
  if (dx * dx + dy * dy < kDragStartDistanceSquared) return false;
  p.title_press_point.reset();
  // A moved press is no first half of a double click.
  p.title_press_time.reset();
  p.title_drag_active = start_window_drag && start_window_drag();
  return p.title_drag_active;
}

bool handle_mouse_button(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const MouseButtonEvent& event,
                         const PointerPressHooks& hooks) {
  PointerState& p = ui.pointer;
  p.title_drag_active = false;
  p.title_press_point.reset();
  if (!event.pressed) {
    // Only the release of the button whose press went through the chain
    // counts.
    if (!p.pressed_button || !(*p.pressed_button == event.button ||
                               (event.button.kind != 5 && p.pressed_button->kind == event.button.kind))) {
      return false;
    }
    p.pressed_button.reset();
    return primary_release(ui, ctx, area, hooks);
  }
  switch (button_role(event.button)) {
    case ButtonRole::ContextMenu: return hooks.context_click && hooks.context_click();
    case ButtonRole::Other: {
      const store::Chord chord = store::chord_from_button(event.modifiers, event.button.kind, event.button.code);
      const auto action = store::action_for_chord(chord);
      return action && hooks.run_action && hooks.run_action(static_cast<store::Action>(*action));
    }
    case ButtonRole::Primary: break;
  }
  p.pressed_button = event.button;
  PressContext c{.ui = ui,
                 .ctx = ctx,
                 .area = area,
                 .hooks = hooks,
                 .shift = (event.modifiers & platform::kModShift) != 0,
                 .command = (event.modifiers & (platform::kModControl | platform::kModCommand)) != 0};
  return primary_press(c);
}

}  // namespace quorin::ui
