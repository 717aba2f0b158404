#pragma once

#include "platform/window/key_input.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The window's context menu as the pointer and the keys reach it. Points are
// logical pixels of the window.

// A press while the menu is open. True when the menu took it: a primary
// press on a top-level item highlights it (a parent opens its submenu) and
// leaves running it to the release, a press on a submenu's item runs it, a
// press outside every panel closes the menu. False while no menu is open.
bool context_menu_pointer_press(const WindowContext& w, float x, float y, int button);

// The primary release while the menu is open: runs the top-level item the
// press landed on when the release lands on it too. True when anything
// changed.
bool context_menu_pointer_release(const WindowContext& w, float x, float y);

// A key while the menu is open (the menu takes every key): the arrows move
// through it, Enter runs the highlighted item, Escape closes it, typing
// searches it.
void context_menu_key(const WindowContext& w, const platform::KeyInput& key);

// A pointer move: highlights the row under the pointer and opens its
// submenu; the window is drawn again when that changed anything.
void context_menu_pointer_moved(const WindowContext& w, float x, float y);

// Opens the file menu of the row under the point (its selection when the
// row is selected), else the background menu of the folder under it.
void open_context_menu_at(const WindowContext& w, float x, float y);

// The menu opened from the keyboard: on the focused tab's cursor row, else
// on its folder's blank area.
void open_context_menu_at_cursor(const WindowContext& w);

// The keyboard's tag menu, of the entries a secondary click on the focused
// entry would act on: only their tag rows, 2 px below the entry's cell (at
// 30 % of the pane when the cell is off screen). Nothing opens in the start
// page, a preview, an archive, without a focused entry or without tags.
// True when it opened.
bool open_tag_menu_at_cursor(const WindowContext& w);

}  // namespace quorin::ui
