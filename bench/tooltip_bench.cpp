// The window's tooltip on frames where the hover did not change: the
// pointer rests on a sidebar row (or the sidebar toggle when the sidebar
// has no rows yet) whose tooltip has shown and faded in, and
// each frame runs update_tooltips, which chooses the same content again.
// Goals: under 10 µs per frame, and no text shaped on such frames. Run
// from a release build.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "base/fatal.h"
#include "bench_fonts.h"
#include "bench_goals.h"
#include "text/font_context.h"
#include "text/shape_cache.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/tooltips/update_tooltips.h"
#include "ui/window/state/ui_state.h"

namespace {

using namespace quorin;

constexpr float kW = 1280.0F;
constexpr float kH = 800.0F;

text::FontContext& fonts() { return bench::bench_fonts(); }
using bench::shape_calls;

// The first sidebar row under the pointer whose tooltip has content, else
// the sidebar toggle; the pointer stays there.
bool rest_on_a_row(ui::UiState& ui) {
  const ui::SidebarFrame f = ui::sidebar_frame(*ui.sidebar, ui::current_sidebar_metrics(), kW, kH);
  for (float y = f.rect.y + 60; y < f.rect.y + f.rect.height; y += 4) {
    ui.pointer_x = f.rect.x + 60;
    ui.pointer_y = y;
    ui::update_sidebar_hover(*ui.sidebar, kW, kH, static_cast<float>(ui.pointer_x), y);
    if (ui.sidebar->hover.kind == ui::SidebarHit::Row && ui::choose_tooltip(ui, kW, kH)) return true;
  }
  ui.pointer_x = 62;
  ui.pointer_y = 14;
  ui::update_sidebar_hover(*ui.sidebar, kW, kH, 62, 14);
  return ui::choose_tooltip(ui, kW, kH).has_value();
}

void BM_UpdateTooltipsUnchangedHover(benchmark::State& state) {
  ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, std::filesystem::temp_directory_path().string(), [] {}, kW);
  if (!rest_on_a_row(ui)) {
    state.SkipWithError("no sidebar row with a tooltip");
    return;
  }
  // Shown and faded in.
  for (int i = 0; i < 60; ++i) ui::update_tooltips(ui, kW, kH, fonts(), 1.0F / 60);
  const std::uint64_t before = shape_calls();
  for (auto _ : state) benchmark::DoNotOptimize(ui::update_tooltips(ui, kW, kH, fonts(), 1.0F / 60));
  state.counters["shaped"] = static_cast<double>(shape_calls() - before);
}
BENCHMARK(BM_UpdateTooltipsUnchangedHover)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "tooltip_unchanged_hover_us", .benchmark = "BM_UpdateTooltipsUnchangedHover", .at_most = 10,
           .aggregate = "median"},
          {.work = "tooltip_unchanged_hover_texts_shaped", .benchmark = "BM_UpdateTooltipsUnchangedHover",
           .at_most = 0, .counter = "shaped", .aggregate = "median"},
      });
}
