// Composing the open palette: the settings view with its rail and the
// longest section's full list, prepared and painted once a frame as the
// frame renderer does. Goal: under 1 ms added per frame. Run from a
// release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "base/fatal.h"
#include "bench_goals.h"
#include "store/themes/theme_palette.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace {

using namespace quorin;

constexpr std::uint32_t kW = 1280;
constexpr std::uint32_t kH = 800;
constexpr int kFrames = 2000;
constexpr int kBatches = 5;

// The context is created on the first call and shared by the setup and every frame, so loading
// fonts stays out of the timed loop. A failed creation goes to base::fatal with its error.
text::FontContext& fonts() {
  static auto context = text::FontContext::create();
  if (!context) base::fatal(context.error());
  return *context;
}

// The open settings view on its section with the most rows.
ui::PaletteState open_longest_section() {
  ui::PaletteState state;
  ui::open_palette(state, fonts());
  // Counts entries per section. The map is ordered by section number and max_element returns the
  // first maximum, so with counts of 12, 20 and 20 for sections 0, 1 and 2, section 1 is chosen.
  // There must be at least one entry, since the result is dereferenced.
  std::map<std::uint8_t, int> rows;
  for (const ui::PaletteEntry& e : state.entries) ++rows[e.section];
  state.current_section = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                          })->first;
  // Runs after current_section is set, so the filter works on the chosen section.
  ui::filter_palette(state);
  state.open_position = 1;
  state.shown = true;
  // One step and one preparation with zero elapsed time happen here, before timing starts, so the
  // measured frames begin from a prepared palette.
  ui::step_palette_frame(state, fonts(), {0, static_cast<float>(kW), static_cast<float>(kH)});
  ui::prepare_palette_paint(state, fonts(), 0);
  return state;
}

void BM_PaletteFrame(benchmark::State& bench) {
  ui::PaletteState state = open_longest_section();
  const ui::PalettePaintContext context{.palette = store::theme_palette(), .icons = nullptr,
                                        .ellipsis = state.values.ellipsis};
  double best = 1e300;
  std::size_t instances = 0;
  for (auto _ : bench) {
    // Each batch gives a mean over its 2000 frames and the lowest mean is kept: a batch of
    // 1,000,000 µs counts as 500 µs per frame.
    for (int b = 0; b < kBatches; ++b) {
      const auto start = std::chrono::steady_clock::now();
      for (int f = 0; f < kFrames; ++f) {
        ui::step_palette_frame(state, fonts(), {1.0F / 60, static_cast<float>(kW), static_cast<float>(kH)});
        ui::prepare_palette_paint(state, fonts(), 1.0F / 60);
        // A fresh list each frame makes its setup and growth part of the measured cost.
        gpu::DrawList list = gpu::new_draw_list({0, 0, kW, kH});
        ui::draw_palette(state, list, kW, kH, context);
        // Overwritten every frame, so the counter reports the size of the last frame, not a sum.
        instances = list.rects.size() + list.glyphs.size() + list.icons.size();
        benchmark::DoNotOptimize(list.glyphs.data());
      }
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      best = std::min(best, us / kFrames);
    }
  }
  bench.counters["us_per_frame"] = best;
  bench.counters["rows"] = static_cast<double>(ui::list_row_count(state));
  bench.counters["instances"] = static_cast<double>(instances);
}
// One iteration is enough because the body loops over 10,000 frames itself. The library's own time
// therefore covers all batches together.
BENCHMARK(BM_PaletteFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The goal is checked against the us_per_frame counter, in microseconds, so 1000 stands for 1
  // ms.
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "palette_open_frame_us", .benchmark = "BM_PaletteFrame", .at_most = 1000, .counter = "us_per_frame"}});
}
