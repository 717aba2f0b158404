// Hover tracking: one pointer move over a window of four panes, each on
// a folder of 100,000 entries, through update_hover. The move alternates
// between two rows of the last pane, so every call finds a change.
// Goal: under 50 µs median, the same at 1,000 entries (the "entries"
// argument) as at 100,000. Run from a release build.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bench_goals.h"
#include "ui/window/hover/update_hover.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;

constexpr float kW = 1280.0F;
constexpr float kH = 800.0F;

// A folder of `entries` empty files, made once per size for the whole run
// and removed at exit.
struct Folder {
  explicit Folder(int entries)
      : path(std::filesystem::temp_directory_path() /
             ("quorin-hover-bench-" + std::to_string(getpid()) + "-" + std::to_string(entries))) {
    std::filesystem::create_directories(path);
    for (int i = 0; i < entries; ++i) std::ofstream(path / ("entry " + std::to_string(i) + ".txt"));
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};
const std::filesystem::path& folder_of(int entries) {
  static std::map<int, std::unique_ptr<Folder>> folders;
  auto& slot = folders[entries];
  if (!slot) slot = std::make_unique<Folder>(entries);
  return slot->path;
}

void BM_UpdateHoverFourPanes(benchmark::State& state) {
  const auto entries = static_cast<int>(state.range(0));
  const std::filesystem::path& dir = folder_of(entries);
  ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, dir.string(), [] {}, kW);
  // Four panes: two side by side, each split top and bottom.
  const std::uint32_t right =
      *ui::split_pane(ui.pane_root, 1, ui::SplitDirection::SideBySide, ui.next_pane_id, kW, ctx);
  ui::split_pane(ui.pane_root, 1, ui::SplitDirection::Stacked, ui.next_pane_id, kW, ctx);
  ui::split_pane(ui.pane_root, right, ui::SplitDirection::Stacked, ui.next_pane_id, kW, ctx);
  const ui::PaneArea area{.content = ui::Rect{0, 0, kW, kH},
                          .window_width = static_cast<std::uint32_t>(kW),
                          .window_height = static_cast<std::uint32_t>(kH)};
  const ui::PaneLayout layout = ui::layout_panes(ui, area.content);
  const ui::Rect last = layout.rects.back().rect;
  const double x = last.x + last.width / 2.0;
  const double ys[2] = {last.y + last.height * 0.45, last.y + last.height * 0.55};
  std::size_t i = 0;
  for (auto _ : state) {
    ui.pointer_x = x;
    ui.pointer_y = ys[i++ % 2];
    benchmark::DoNotOptimize(ui::update_hover(ui, area, 0, ctx));
  }
  state.counters["panes"] = static_cast<double>(layout.rects.size());
}
BENCHMARK(BM_UpdateHoverFourPanes)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "hover_1000_entries_us", .benchmark = "BM_UpdateHoverFourPanes/1000", .at_most = 50, .aggregate = "median"},
      {.work = "hover_100000_entries_us", .benchmark = "BM_UpdateHoverFourPanes/100000", .at_most = 50,
       .aggregate = "median"},
  });
}
