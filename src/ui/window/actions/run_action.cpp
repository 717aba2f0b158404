#include "app/actions/run_action.h"

#include <algorithm>
#include <cmath>

#include "app/actions/context_menu_input.h"
#include "app/actions/context_menu_target.h"
#include "app/actions/file_job_starters.h"
#include "app/actions/pane_geometry.h"
#include "app/events/text_input.h"
#include "app/frame/render_frame.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/views/panes/pane_view_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/window/actions/open_selection.h"
#include "ui/window/actions/archive_password_browse.h"
#include "ui/window/actions/pdf_password_actions.h"
#include "ui/window/actions/quick_look.h"
#include "app/actions/selection_paths.h"
#include "ui/window/actions/search_mode_action.h"
#include "ui/window/frame/tab_loads.h"
#include "ui/window/actions/window_action_runner.h"

namespace quorin::app {

namespace {

// How many rows a page move goes: the rows that fit the focused pane's
// list, at least one.
std::size_t page_rows(const AppWindow& window) {
  const auto [lw, lh] = logical_window_size(window);
  const float list = focused_list_height(window.ui, static_cast<float>(lw), static_cast<float>(lh));
  const ui::Pane& pane = ui::focused_pane_ro(window.ui);
  const float row = pane.tabs.empty() ? 1.0F : std::max(ui::details_row_height(ui::active_tab(pane)), 1.0F);
  return static_cast<std::size_t>(std::max(1.0F, std::floor(list / row)));
}

bool is_search_mode_action(store::Action action) {
  return action == store::Action::SearchModeGlob || action == store::Action::SearchModeRegex;
}

// The name-search mode holds for every window: their filtered tabs follow.
void refilter_other_windows(App& app, const AppWindow& changed) {
  for (auto& other : app.windows) {
    if (other.get() == &changed) continue;
    if (ui::refilter_filtered_tabs(other->ui, app.tab_context)) other->window->request_redraw();
  }
}

}  // namespace

ui::CursorMoveGeometry cursor_move_geometry(const AppWindow& window) {
  const auto [lw, lh] = logical_window_size(window);
  const auto w = static_cast<float>(lw);
  const auto h = static_cast<float>(lh);
  const ui::Pane* pane = ui::find_pane_cached(window.ui, window.ui.focused_pane_id);
  std::optional<ui::PaneViewGeometry> view;
  if (pane != nullptr) view = ui::pane_view_geometry(*pane, ui::layout_panes(window.ui, content_rect(window.ui, w, h)));
  return ui::CursorMoveGeometry{.page_rows = page_rows(window), .view = view};
}

void run_action(App& app, AppWindow& window, store::Action action) {
  if (action == store::Action::NewWindow) {
    app.commands.emplace_back(cmd::NewWindow{});
    return;
  }
  // A bound key opens the menu on the cursor row; the mouse button opens it
  // at the pointer through the press chain.
  if (action == store::Action::ContextMenu) {
    open_context_menu_at_cursor(app, window);
    window.window->request_redraw();
    return;
  }
  // The palette's command and other callers besides the key routing.
  if (action == store::Action::FocusSidebarSearch) {
    ui::focus_sidebar_filter(window.ui);
    sync_ime_allowed(app, window);
    window.window->request_redraw();
    return;
  }
  if (action == store::Action::Activate) {
    // A PDF whose pages wait for a password asks for it first, as the
    // preview's password field would take the keyboard.
    // So does a tab inside an archive that waits for its password, also
    // after its prompt was closed.
    if (ui::ask_locked_pdf_password(window.ui, app.fonts) ||
        ui::ask_browsed_archive_password(window.ui, app.fonts, true)) {
      sync_ime_allowed(app, window);
      window.window->request_redraw();
      return;
    }
    if (ui::open_selection(window.ui, app.tab_context, ui::system_open_services(window.ui.toasts))) window.window->request_redraw();
    return;
  }
  if (action == store::Action::QuickLook) {
    const ui::Pane& pane = ui::focused_pane_ro(window.ui);
    std::optional<std::string_view> current;
    if (!pane.tabs.empty() && ui::active_tab(pane).cursor) current = *ui::active_tab(pane).cursor;
    const auto [lw, lh] = logical_window_size(window);
    const ui::PaneLayout layout = layout_at_size(window.ui, static_cast<float>(lw), static_cast<float>(lh));
    ui::request_quick_look(ui::quick_look_items(window.ui, selected_real_paths(window.ui), current, layout));
    return;
  }
  if (run_file_action(app, window, action)) {
    window.window->request_redraw();
    return;
  }
  const ui::LoadStarters starters = ui::window_load_starters(window.ui);
  if (ui::run_window_action(window.ui, app.tab_context, action, cursor_move_geometry(window), starters) !=
      ui::ActionEffect::Repaint) {
    return;
  }
  window.window->request_redraw();
  if (is_search_mode_action(action)) refilter_other_windows(app, window);
}

}  // namespace quorin::app
