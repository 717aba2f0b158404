#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/window/key_input.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// The window size a menu is laid out in, logical pixels.
struct MenuViewport {
  int width = 0;
  int height = 0;
};

// Type-to-search: `visible` = `order` for an empty search text, else the
// root items whose text matches, best first, ties in item order.
void apply_menu_search(ContextMenu& menu);
// The search row offers "Press {key} to search" and accelerator letters
// show at full strength: the menu is open, accelerators are on, nothing is
// typed and the search key has not been pressed.
bool menu_shows_search_hint(const ContextMenu& menu);
// How long a system item may wait before it shows as waiting: 0.25 s, or
// in wait state 1 one and a half times the wait value, within 0.25..1 s.
float menu_wait_threshold(const ContextMenu& menu);
// Search re-applied, submenus closed, scrolls forgotten; with search text
// the first match is highlighted, else nothing.
void reset_menu_navigation(ContextMenu& menu);

// What activating the item at `path` yields; an item that opens a submenu
// opens it. Nothing for a missing or disabled item.
MenuAction menu_item_action(ContextMenu& menu, std::span<const std::size_t> path);

// Up and Down: the next or previous selectable row of the highlight's panel,
// wrapping; with no highlight the first (forward) or last row of the root.
bool move_menu_highlight(ContextMenu& menu, bool forward, const MenuViewport& view);
// Right and Enter on a parent item: opens its submenu and highlights the
// first selectable child.
bool open_highlighted_submenu(ContextMenu& menu, const MenuViewport& view);

// A pointer move over the window while the menu is open: highlights the row
// under it and opens its submenu, keeping an open submenu while the pointer
// heads for it. Whether the highlight or the open chain changed.
bool menu_pointer_moved(ContextMenu& menu, const MenuViewport& view, float x, float y);

// A point on the root panel's search row, not on a submenu panel over it:
// a press there puts the search caret at the point.
bool menu_search_row_hit(const ContextMenu& menu, const MenuViewport& view, float x, float y);

// A primary press while the menu is open. On a top-level item, while at
// most a top-level submenu is open and nothing is searched, the item is
// highlighted and remembered: a parent opens its submenu at once, any other
// item waits for the release. On any other item its action; outside every
// panel `Close`; on a panel's blank part `Nothing`.
MenuAction menu_pointer_pressed(ContextMenu& menu, const MenuViewport& view, float x, float y);
// The release of that press: the remembered item's action when the release
// lands on the same item and it opens no submenu, else `Nothing`; none when
// no press is remembered. The press is forgotten either way.
std::optional<MenuAction> menu_pointer_released(ContextMenu& menu, const MenuViewport& view, float x, float y);

// A key while the menu is open. The menu takes every key: Enter, the
// arrows and Escape navigate (Left and Right move the search caret while
// there is search text; Escape ends a drag, else leaves search mode and
// empties the search, else closes the menu). While nothing is typed, the
// search key (`modifiers` holding none of Control, Alt and Super) enters
// search mode and an item's accelerator activates it. Every other key
// belongs to the search field's editing, which the caller runs when
// `to_search_field` says so (never for a menu without a search row). While
// the search field composes, every key is taken and ignored.
// `action` is what an activation yielded (Nothing when none), `changed`
// whether anything is to be drawn again.
struct MenuKeyOutcome {
  MenuAction action = menu_action::Nothing{};
  bool changed = false;
  bool to_search_field = false;
};
MenuKeyOutcome menu_key(ContextMenu& menu, const platform::KeyInput& key, std::uint32_t modifiers,
                        const MenuViewport& view);

}  // namespace quorin::ui
