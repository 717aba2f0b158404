#include "app/bench/scenario_steps.h"

#include <algorithm>

#include "app/actions/app_window_host.h"
#include "app/bench/scenario_files.h"
#include "platform/process/private_temp_dir.h"
#include "ui/window/input/scenario_moves.h"

namespace quorin::app {

namespace {

std::optional<std::string> scenario_root() {
  auto dir = platform::private_temp_dir(platform::system_temp_root());
  if (!dir) return std::nullopt;
  return *dir;
}

void step_text_preview(App& app, AppWindow& w) {
  if (!app.bench.text_preview_file) {
    const auto root = scenario_root();
    if (!root) return;
    app.bench.text_preview_file = ensure_text_preview_file(*root);
    if (!app.bench.text_preview_file) return;
  }
  AppWindowHost host(app, w);
  ui::step_file_in_columns(host.context(), *app.bench.text_preview_file);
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
  const std::string* folder = big_dir_folder(app);
  if (!folder) return;
  const double fraction = big_dir_scroll_fraction(app.options.bench_frames, app.bench.rows.size());
  AppWindowHost host(app, w);
  ui::step_scroll_through(host.context(), *folder, fraction, platform::system_temp_root());
}

// Entering a folder of 200,000 files over and over: the window is meant
// to keep drawing while the folder is listed and its rows are made.
void step_enter_big_dir(App& app, AppWindow& w) {
  if (!app.bench.enter_dir_folder) {
    const auto root = scenario_root();
    if (!root) return;
    app.bench.enter_dir_folder = ensure_big_dir(*root, kEnterDirEntries);
    if (!app.bench.enter_dir_folder) return;
  }
  AppWindowHost host(app, w);
  ui::step_enter_and_leave(host.context(), *app.bench.enter_dir_folder, platform::system_temp_root());
}

// Holding Down in the big folder: once it is listed, every frame moves the
// cursor one row, so the list scrolls by a row a frame once the cursor
// reaches its bottom edge.
void step_hold_down(App& app, AppWindow& w) {
  const std::string* folder = big_dir_folder(app);
  if (!folder) return;
  AppWindowHost host(app, w);
  ui::step_cursor_down(host.context(), *folder);
}

// A visible terminal flooded with output, in the temp folder.
void step_terminal_flood(App& app, AppWindow& w) {
  AppWindowHost host(app, w);
  ui::step_terminal_flood(host.context(), platform::system_temp_root());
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
  } else if (app.options.scenario == "enter-big-dir") {
    step_enter_big_dir(app, w);
  } else if (app.options.scenario == "hold-down") {
    step_hold_down(app, w);
  } else if (app.options.scenario == "terminal-flood") {
    step_terminal_flood(app, w);
  }
}

}  // namespace quorin::app
