#pragma once

#include "app/app.h"
#include "ui/window/state/window_host.h"

namespace quorin::app {

// What the window room asks of one window's surroundings: its window-system
// window and surface, and the App's other windows, command queue and paste
// jobs.
class AppWindowHost final : public ui::WindowHost {
 public:
  AppWindowHost(App& app, AppWindow& window) : app_(app), window_(window) {}

  // The window's state with the App's fonts and tab context and this host.
  ui::WindowContext context() { return ui::WindowContext{window_.ui, app_.fonts, app_.tab_context, *this}; }

  void repaint() override;
  ui::SurfaceSize surface_size() const override;
  void set_ime_allowed(bool allowed) override;
  void set_ime_area(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void show_cursor_icon(platform::CursorIcon icon) override;
  bool begin_move_drag() override;
  void toggle_maximized() override;
  void open_new_window() override;
  void refilter_other_windows() override;
  ui::FolderPickerServices folder_picker_services() override;
  ui::StartDropPaste drop_paste() override;
  ui::TabMarkSlot& tab_marks() override { return app_.tab_marks; }

 private:
  App& app_;
  AppWindow& window_;
};

}  // namespace quorin::app
