/*
 * Carries out what the UI code asks of its window: most calls pass straight to the window-system
 * window, while requests that reach beyond it go through the App. Both are held by reference, so a
 * host must not outlive either.
 */
#include "app/actions/app_window_host.h"

#include "app/actions/folder_picker_services.h"
#include "app/events/drag_in_events.h"
#include "platform/window/cursor.h"
#include "ui/window/actions/search_mode_action.h"

namespace quorin::app {

void AppWindowHost::repaint() { window_.window->request_redraw(); }

ui::SurfaceSize AppWindowHost::surface_size() const { return ui::SurfaceSize{window_.width, window_.height}; }

void AppWindowHost::set_ime_allowed(bool allowed) { window_.window->set_ime_allowed(allowed); }

void AppWindowHost::set_ime_area(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  window_.window->set_ime_area(x, y, width, height);
}

void AppWindowHost::show_cursor_icon(platform::CursorIcon icon) { platform::show_cursor_icon(icon); }

bool AppWindowHost::begin_move_drag() { return window_.window->begin_move_drag(); }

void AppWindowHost::toggle_maximized() { window_.window->set_maximized(!window_.window->is_maximized()); }

// Only queued: drain_pending creates the window later, so the window list does not change under
// the caller.
void AppWindowHost::open_new_window() { app_.commands.emplace_back(cmd::NewWindow{}); }

void AppWindowHost::refilter_other_windows() {
  for (auto& other : app_.windows) {
    if (other.get() == &window_) continue;
    // Another window is redrawn only when its refilter returns true; this window is skipped and
    // gets no repaint here.
    if (ui::refilter_filtered_tabs(other->ui, app_.tab_context)) other->window->request_redraw();
  }
}

ui::FolderPickerServices AppWindowHost::folder_picker_services() { return app::folder_picker_services(app_, window_); }

ui::StartDropPaste AppWindowHost::drop_paste() { return window_drop_paste(window_); }

}  // namespace quorin::app
