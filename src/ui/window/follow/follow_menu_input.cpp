/*
 * Turns pointer moves over the open follow menu into its hovered row, and a press on a row into a
 * new follow target for a preview. The press finds the row, translates its item through target_of
 * and sets the result on the active tab of the pane the menu belongs to.
 */
#include "ui/window/follow/follow_menu_input.h"

#include <optional>
#include <utility>

#include "fs/tabs/preview_view.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {

namespace {

fs::PreviewFollow target_of(const FollowMenuItem& item) {
  using K = FollowMenuItem::Kind;
  fs::PreviewFollow target;
  switch (item.kind) {
    // A remote group is a group target plus its window's serial. Without the serial,
    // remote_group_followed would take it for a group of this window.
    case K::RemoteGroup: target.remote_window = item.window_serial; [[fallthrough]];
    case K::LocalGroup:
      target.kind = fs::PreviewFollow::Kind::Group;
      target.pane_id = item.pane_id;
      break;
    case K::Focus: target.kind = fs::PreviewFollow::Kind::Focus; break;
    case K::Pin:
      target.kind = fs::PreviewFollow::Kind::Pin;
      target.path = item.path;
      break;
  }
  return target;
}

}  // namespace

bool follow_menu_hover(UiState& ui, float window_width, float window_height, float x, float y) {
  FollowMenu& menu = ui.follow_menu;
  if (!menu.open) return false;
  const std::optional<std::size_t> row = follow_menu_row_at(menu, window_width, window_height, x, y);
  return std::exchange(menu.hovered, row) != row;
}

bool press_follow_menu(UiState& ui, float window_width, float window_height, float x, float y) {
  FollowMenu& menu = ui.follow_menu;
  if (!menu.open) return false;
  const Rect r = follow_menu_rect(menu, window_width, window_height);
  if (!holds_point(r, x, y)) {
    close_follow_menu(menu);
    return true;
  }
  const std::optional<std::size_t> row = follow_menu_row_at(menu, window_width, window_height, x, y);
  if (!row || *row >= menu.items.size() || !menu.items[*row].enabled) return true;
  // Target and pane id are copied first, so nothing is read from the menu after it closes.
  const fs::PreviewFollow target = target_of(menu.items[*row]);
  const std::uint32_t pane_id = menu.pane_id;
  close_follow_menu(menu);
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return true;
  Tab& tab = active_tab(*pane);
  fs::set_preview_tab_target(tab, target);
  return true;
}

}  // namespace quorin::ui
