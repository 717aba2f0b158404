#include "app/bench/scenario_steps.h"

#include <algorithm>

#include "app/actions/app_window_host.h"
#include "app/actions/window_terminal.h"
#include "ui/views/terminal/terminal_run.h"
#include "app/bench/scenario_files.h"
#include "ui/views/layouts/list_layout.h"
#include "fs/tabs/column_view.h"
#include "ui/views/gallery/gallery_position.h"
#include "fs/tabs/navigation.h"
#include "platform/process/private_temp_dir.h"
#include "ui/views/details/details_view.h"
#include "ui/views/panes/pane.h"
#include "ui/chrome/panes/pane_view_changes.h"
#include "ui/views/panes/tab_navigation.h"
#include "ui/views/columns/column_stack_steps.h"

namespace quorin::app {

namespace {

std::optional<std::string> scenario_root() {
  auto dir = platform::private_temp_dir(platform::system_temp_root());
  if (!dir) return std::nullopt;
  return *dir;
}

ui::Tab& focused_tab(AppWindow& w) { return ui::active_tab(ui::focused_pane(w.ui)); }

void step_text_preview(App& app, AppWindow& w) {
  if (!app.bench.text_preview_file) {
    const auto root = scenario_root();
    if (!root) return;
    app.bench.text_preview_file = ensure_text_preview_file(*root);
    if (!app.bench.text_preview_file) return;
  }
  const std::string& file = *app.bench.text_preview_file;
  const std::string folder = file.substr(0, file.rfind('/'));
  ui::Pane& pane = ui::focused_pane(w.ui);
  ui::Tab& tab = ui::active_tab(pane);
  if (tab.location != folder) {
    ui::set_view_mode_active_tab(pane, fs::ViewMode::Columns);
    ui::enter_folder(tab, app.tab_context, folder);
    return;
  }
  // Once the file is the current item its preview column shows it; text
  // previews have no cache of decoded lines to scroll through yet.
  if (ui::current_item_path(tab) == file) return;
  const bool listed = std::ranges::any_of(tab.entries, [&](const fs::DirEntry& e) { return e.path == file; });
  if (listed) (void)ui::open_in_column(tab, 0, file, false);
}

// The big folder, made on first use; none while it cannot be made.
const std::string* big_dir_folder(App& app) {
  if (!app.bench.big_dir_folder) {
    const auto root = scenario_root();
    if (!root) return nullptr;
    app.bench.big_dir_folder = ensure_big_dir(*root);
  }
  return app.bench.big_dir_folder ? &*app.bench.big_dir_folder : nullptr;
}

void step_big_dir(App& app, AppWindow& w) {
  const std::string* found = big_dir_folder(app);
  if (!found) return;
  const std::string& folder = *found;
  ui::Tab& tab = focused_tab(w);
  const std::size_t measured = app.bench.rows.size();
  const double fraction = big_dir_scroll_fraction(app.options.bench_frames, measured);
  if (fraction < 1.0) {
    if (tab.location != folder) {
      ui::enter_folder(tab, app.tab_context, folder);
    } else {
      tab.list_scroll = static_cast<float>(ui::details_list_layout(tab).content_height() * fraction);
    }
  } else if (tab.location == folder) {
    ui::enter_folder(tab, app.tab_context, platform::system_temp_root());
  }
}

// Holding Down in the big folder: once it is listed, every frame moves the
// cursor one row, as a fresh press of the bound key does, so the list
// scrolls by a row a frame once the cursor reaches its bottom edge.
void step_hold_down(App& app, AppWindow& w) {
  const std::string* folder = big_dir_folder(app);
  if (!folder) return;
  ui::Tab& tab = focused_tab(w);
  if (tab.location != *folder) {
    ui::enter_folder(tab, app.tab_context, *folder);
    return;
  }
  if (tab.entries.empty()) return;
  run_action(app, w, store::Action::MoveFocusDown);
}

// A visible terminal flooded with output: a terminal tab opens in the temp
// folder, and once its shell runs it is replaced by `yes`.
void step_terminal_flood(App& app, AppWindow& w) {
  ui::Tab& tab = focused_tab(w);
  if (!tab.terminal) {
    open_terminal_tab(app, w, platform::system_temp_root(), "");
    return;
  }
  ui::TerminalSession& s = *tab.terminal;
  if (s.state == ui::SessionState::Running && s.grid.lines_dropped == 0 && s.grid.cursor_row < 2) {
    ui::pty_write(s, "exec yes\n");
  }
}

}  // namespace

double big_dir_scroll_fraction(std::uint32_t target, std::size_t measured) {
  const std::size_t n = std::max<std::size_t>(static_cast<std::size_t>(target) * 3 / 4, 1);
  if (measured >= n) return 1.0;
  return static_cast<double>(measured) / static_cast<double>(n);
}

void step_scenario(App& app, AppWindow& w) {
  if (app.options.scenario == "text-preview") {
    step_text_preview(app, w);
  } else if (app.options.scenario == "big-dir") {
    step_big_dir(app, w);
  } else if (app.options.scenario == "hold-down") {
    step_hold_down(app, w);
  } else if (app.options.scenario == "terminal-flood") {
    step_terminal_flood(app, w);
  }
}

}  // namespace quorin::app
