#include "app/actions/app_window_host.h"

#include <algorithm>
#include <cmath>

#include "app/actions/context_menu_input.h"
#include "app/actions/context_menu_target.h"
#include "app/actions/folder_picker_services.h"
#include "app/actions/pane_geometry.h"
#include "app/actions/window_terminal.h"
#include "app/events/hover_refresh.h"
#include "app/events/text_input.h"
#include "ui/views/details/details_view.h"
#include "ui/views/panes/pane_view_geometry.h"
#include "ui/window/actions/action_table.h"
#include "ui/window/actions/search_mode_action.h"

namespace quorin::app {

void AppWindowHost::repaint() { window_.window->request_redraw(); }

void AppWindowHost::sync_ime_allowed() { app::sync_ime_allowed(app_, window_); }

void AppWindowHost::sync_ime_area() { app::sync_ime_area(app_, window_); }

void AppWindowHost::refresh_cursor() { app::refresh_cursor(window_); }

ui::PaneLayout AppWindowHost::pane_layout() const {
  const auto [lw, lh] = logical_window_size(window_);
  return layout_at_size(window_.ui, static_cast<float>(lw), static_cast<float>(lh));
}

float AppWindowHost::focused_list_height() const {
  const auto [lw, lh] = logical_window_size(window_);
  return app::focused_list_height(window_.ui, static_cast<float>(lw), static_cast<float>(lh));
}

// Page moves go by the rows that fit the focused pane's list, at least one.
ui::CursorMoveGeometry AppWindowHost::cursor_move_geometry() const {
  const ui::Pane& focused = ui::focused_pane_ro(window_.ui);
  const float row = focused.tabs.empty() ? 1.0F : std::max(ui::details_row_height(ui::active_tab(focused)), 1.0F);
  const auto page_rows = static_cast<std::size_t>(std::max(1.0F, std::floor(focused_list_height() / row)));
  const ui::Pane* pane = ui::find_pane_cached(window_.ui, window_.ui.focused_pane_id);
  std::optional<ui::PaneViewGeometry> view;
  if (pane != nullptr) view = ui::pane_view_geometry(*pane, pane_layout());
  return ui::CursorMoveGeometry{.page_rows = page_rows, .view = view};
}

void AppWindowHost::open_new_window() { app_.commands.emplace_back(cmd::NewWindow{}); }

void AppWindowHost::refilter_other_windows() {
  for (auto& other : app_.windows) {
    if (other.get() == &window_) continue;
    if (ui::refilter_filtered_tabs(other->ui, app_.tab_context)) other->window->request_redraw();
  }
}

ui::FolderPickerServices AppWindowHost::folder_picker_services() { return app::folder_picker_services(app_, window_); }

void AppWindowHost::context_menu_key(const platform::KeyInput& key) { app::context_menu_key(app_, window_, key); }

void AppWindowHost::open_context_menu_at_cursor() { app::open_context_menu_at_cursor(app_, window_); }

bool AppWindowHost::open_tag_menu_at_cursor() { return app::open_tag_menu_at_cursor(app_, window_); }

bool AppWindowHost::terminal_key(const platform::KeyInput& key) { return terminal_window_key(app_, window_, key); }

void run_action(App& app, AppWindow& window, store::Action action) {
  AppWindowHost host(app, window);
  ui::run_action(host.context(), action);
}

}  // namespace quorin::app
