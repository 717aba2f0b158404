#pragma once

#include "ui/views/panes/tab_context.h"
#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/window/actions/cursor_moves.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

// What the window's key handling and actions ask of the program around
// them: the window-system window (drawing, the input method, the pointer
// shape, its size), the application (its other windows) and the parts it
// still keeps (the context menu and the terminal's child processes). Every
// method must be given, so a host that forgets one does not compile.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Draws the window again.
  virtual void repaint() = 0;
  // The input method on exactly while some input takes text; `sync_ime_area`
  // also puts its candidate window beside the focused field's caret.
  virtual void sync_ime_allowed() = 0;
  virtual void sync_ime_area() = 0;
  // The pointer shape follows what now lies under the pointer.
  virtual void refresh_cursor() = 0;

  // The window's panes laid out at its current size; the height left for
  // rows in the focused pane; where the focused pane's view lies, for the
  // keyboard's cursor moves.
  virtual PaneLayout pane_layout() const = 0;
  virtual float focused_list_height() const = 0;
  virtual CursorMoveGeometry cursor_move_geometry() const = 0;

  // Opens another window.
  virtual void open_new_window() = 0;
  // The name-search mode holds for every window: the other windows'
  // filtered tabs follow it.
  virtual void refilter_other_windows() = 0;
  // What the folder picker calls on confirm.
  virtual FolderPickerServices folder_picker_services() = 0;

  // The context menu: a key while it is open, opening it on the focused
  // tab's cursor row, and the keyboard's tag menu (true when it opened).
  virtual void context_menu_key(const platform::KeyInput& key) = 0;
  virtual void open_context_menu_at_cursor() = 0;
  virtual bool open_tag_menu_at_cursor() = 0;
  // A key for the focused terminal tab; whether the terminal took it.
  virtual bool terminal_key(const platform::KeyInput& key) = 0;
};

// What the window's key handling and actions work on: the window's state,
// the application's fonts and tab context, and the host for the rest.
struct WindowContext {
  UiState& ui;
  text::FontContext& fonts;
  const ui::TabContext& tabs;
  WindowHost& host;
};

}  // namespace quorin::ui
