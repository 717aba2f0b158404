#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "platform/window/cursor.h"
#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/window/state/folder_picker_services.h"
#include "ui/window/state/tab_mark_slot.h"
#include "ui/window/state/drop_paste.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The size of a window's surface in physical pixels.
struct SurfaceSize {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
};

// What the window's input routing and actions ask of the program around
// them: the window-system window (drawing, its size, the input method, the
// pointer shape, moving and zooming it) and the application (its other
// windows, the folder picker's confirm, the paste jobs of dropped files,
// the tab mark of the newest preview placement).
// Every method must be given, so a host that forgets one does not compile.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Draws the window again.
  virtual void repaint() = 0;
  // The window's surface as it is now.
  virtual SurfaceSize surface_size() const = 0;
  // Switches the input method on or off, and puts its candidate window
  // beside a rectangle of the window (physical pixels).
  virtual void set_ime_allowed(bool allowed) = 0;
  virtual void set_ime_area(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
  // Shows the pointer shape over the program's windows.
  virtual void show_cursor_icon(platform::CursorIcon icon) = 0;
  // Hands the window to the window manager, which moves it with the
  // pointer until the release; true when that started. Zooms the window,
  // or puts a zoomed one back.
  virtual bool begin_move_drag() = 0;
  virtual void toggle_maximized() = 0;

  // Opens another window.
  virtual void open_new_window() = 0;
  // The name-search mode holds for every window: the other windows'
  // filtered tabs follow it.
  virtual void refilter_other_windows() = 0;
  // What the folder picker calls on confirm.
  virtual FolderPickerServices folder_picker_services() = 0;
  // Starts the copy or move of files dropped on the window.
  virtual StartDropPaste drop_paste() = 0;
  // The one slot of the program that keeps the newest preview placement's
  // tab mark, shared by every window.
  virtual TabMarkSlot& tab_marks() = 0;
};

// What the window's input routing and actions work on: the window's state,
// the application's fonts and tab context, and the host for the rest.
struct WindowContext {
  UiState& ui;
  text::FontContext& fonts;
  const ui::TabContext& tabs;
  WindowHost& host;
};

}  // namespace quorin::ui
