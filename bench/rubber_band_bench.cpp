// Cost of one pointer move of a rubber band over a details view of 1,000
// and of 100,000 rows: the band covers the same stretch of rows in both, so
// the per-move cost should not grow with the folder (goal: the ratio at
// most 1.2). Run from a release build.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_goals.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/window/input/drag_motion.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;

constexpr float kW = 1280, kH = 800;
constexpr int kMoves = 2000;
constexpr int kBatches = 5;

std::filesystem::path make_folder(int entries) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("quorin-band-bench-" + std::to_string(getpid()) + "-" + std::to_string(entries));
  std::filesystem::create_directories(dir);
  for (int i = 0; i < entries; ++i) std::ofstream(dir / ("entry " + std::to_string(i)));
  return dir;
}

// The best per-move time, in ns, of a band pressed on row 5 whose pointer
// sweeps between rows 10 and 25.
double ns_per_move(int entries) {
  const std::filesystem::path dir = make_folder(entries);
  ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, dir.string(), [] {}, kW);
  const ui::Rect content{0, 0, kW, kH};
  const ui::Pane& pane = ui::focused_pane(ui);
  const ui::Rect at = *ui::pane_rect_of(ui::layout_panes(ui, content), pane.id);
  const ui::DetailsListGeometry g = ui::details_list_geometry(pane, at.width, at.height);
  const auto row_y = [&](int row) { return g.list_top + (static_cast<float>(row) + 0.5F) * g.row_height; };
  ui.pointer.capture = ui::capture::RubberBand{.press_x = 40, .press_y = row_y(5), .pane_id = pane.id};
  double best = 1e300;
  for (int b = 0; b < kBatches; ++b) {
    const auto start = std::chrono::steady_clock::now();
    for (int m = 0; m < kMoves; ++m) {
      ui.pointer_x = at.x + 300;
      ui.pointer_y = at.y + row_y(10 + m % 16);
      benchmark::DoNotOptimize(ui::drag_update(ui, content));
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    best = std::min(best, ns / kMoves);
  }
  std::filesystem::remove_all(dir);
  return best;
}

void BM_RubberBandMove(benchmark::State& state) {
  double small = 0, large = 0;
  for (auto _ : state) {
    small = ns_per_move(1000);
    large = ns_per_move(100000);
  }
  state.counters["ns_1000"] = small;
  state.counters["ns_100000"] = large;
  std::printf("rubber band move: %.0f ns at 1,000 rows, %.0f ns at 100,000 (ratio %.2f, goal at most 1.2)\n", small,
              large, large / small);
}
BENCHMARK(BM_RubberBandMove)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "rubber_band_move_ratio_100000_to_1000", .benchmark = "BM_RubberBandMove", .at_most = 1.2,
           .counter = "ns_100000", .anchor_counter = "ns_1000"},
      });
}
