// The cross-window follow step that runs on every loop iteration:
// update_follow_state over 8 windows of 16 groups of 8 tabs each (one of
// them a preview following the focus), with no preview following a group
// of another window. Goals: under 10 µs a call, and no allocation in a call
// once the first has made the previews' chips (counted by the replaced
// global operator new). Run from a release build.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "app/fake_window_system.h"
#include "app/follow/follow_across_windows.h"
#include "bench_goals.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/window/window_start.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace quorin;

constexpr std::size_t kWindows = 8;
constexpr std::size_t kGroups = 16;
constexpr std::size_t kTabsPerGroup = 8;
constexpr float kWidth = 1280.0F;

// Splits every group in turn, side by side and then stacked, until the
// window holds kGroups of them; each holds kTabsPerGroup folder tabs, the
// first group's last one a preview following the focus.
void fill_window(ui::UiState& ui, const ui::TabContext& ctx, const std::string& folder) {
  for (bool side = true; ; side = !side) {
    std::vector<std::uint32_t> ids;
    ui::collect_pane_ids(ui.pane_root, ids);
    if (ids.size() >= kGroups) break;
    for (const std::uint32_t id : ids) {
      ui::split_pane(ui.pane_root, id, side ? ui::SplitDirection::SideBySide : ui::SplitDirection::Stacked,
                     ui.next_pane_id, kWidth, ctx);
    }
  }
  bool first = true;
  ui::walk_panes(ui.pane_root, [&](ui::Pane& pane) {
    while (pane.tabs.size() < kTabsPerGroup) pane.tabs.push_back(ui::build_file_tab(ctx, folder, {}));
    if (first) pane.tabs.back() = ui::new_preview_tab(ctx, fs::PreviewFollow{});
    first = false;
  });
}

void BM_UpdateFollowStateWithoutRemoteFollows(benchmark::State& state) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  std::vector<platform::WindowId> ids;
  for (std::size_t i = 0; i < kWindows; ++i) ids.push_back(static_cast<platform::WindowId>(i + 1));
  app::App app = app::testing::make_app(ids);
  ui::complete_tab_context(app.tab_context, app.fonts);
  for (std::size_t i = 0; i < kWindows; ++i) {
    app::AppWindow& w = *app.windows[i];
    w.ui = ui::new_ui_state(app.tab_context, folder, [] {}, kWidth);
    w.ui.window_serial = i + 1;
    fill_window(w.ui, app.tab_context, folder);
  }
  app::update_follow_state(app);  // makes the previews' chips once

  allocations = 0;
  counting = true;
  for (auto _ : state) app::update_follow_state(app);
  counting = false;

  std::size_t tabs = 0;
  for (const auto& w : app.windows) ui::walk_tabs(w->ui.pane_root, [&](const ui::Tab&) { ++tabs; });
  state.counters["tabs"] = static_cast<double>(tabs);
  state.counters["allocs_per_call"] =
      static_cast<double>(allocations.load()) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_UpdateFollowStateWithoutRemoteFollows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "follow_state_8x16x8_us", .benchmark = "BM_UpdateFollowStateWithoutRemoteFollows", .at_most = 10.0},
          {.work = "follow_state_8x16x8_allocs",
           .benchmark = "BM_UpdateFollowStateWithoutRemoteFollows",
           .at_most = 0.0,
           .counter = "allocs_per_call"},
      });
}
