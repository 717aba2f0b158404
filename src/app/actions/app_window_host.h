#pragma once

#include "app/app.h"
#include "store/keys/action.h"
#include "ui/window/window_host.h"

namespace quorin::app {

// What the window room asks of one window's surroundings: its window-system
// window, its size, the App's other windows and command queue, and the
// context menu and terminal the App keeps.
class AppWindowHost final : public ui::WindowHost {
 public:
  AppWindowHost(App& app, AppWindow& window) : app_(app), window_(window) {}

  // The window's state with the App's fonts and tab context and this host.
  ui::WindowContext context() { return ui::WindowContext{window_.ui, app_.fonts, app_.tab_context, *this}; }

  void repaint() override;
  void sync_ime_allowed() override;
  void sync_ime_area() override;
  void refresh_cursor() override;
  ui::PaneLayout pane_layout() const override;
  float focused_list_height() const override;
  ui::CursorMoveGeometry cursor_move_geometry() const override;
  void open_new_window() override;
  void refilter_other_windows() override;
  ui::FolderPickerServices folder_picker_services() override;
  void context_menu_key(const platform::KeyInput& key) override;
  void open_context_menu_at_cursor() override;
  bool open_tag_menu_at_cursor() override;
  bool terminal_key(const platform::KeyInput& key) override;

 private:
  App& app_;
  AppWindow& window_;
};

// Carries out one action for the window by the window room's action table.
void run_action(App& app, AppWindow& window, store::Action action);

}  // namespace quorin::app
