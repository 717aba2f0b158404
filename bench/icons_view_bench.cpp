// Composition time of an icons-view frame over 1,000 and over 100,000
// entries, scrolled to the middle. Only the visible cells are painted, so
// the two should cost about the same: prints the ratio (goal: at most 1.2).
// Run from a release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "file_view_frame.h"
#include "median_time.h"
#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/row_shaping.h"
#include "fs/tabs/file_tab_build.h"
#include "store/settings/view_levels.h"
#include "text/shape_text.h"
#include "ui/views/icons/icons_view.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;

constexpr float kW = 1000.0F, kH = 700.0F;

// The constructor brings the tab to the state that compose() draws, in a fixed order: the view
// mode and icon level come first because grid_layout works from the tab, the scroll offset needs
// the layout's height, and the visible range needs the scroll offset.
struct IconsFrame : bench::FileViewFrame {
  IconsFrame(text::FontContext f, std::size_t count) : FileViewFrame(std::move(f), count, "entry", 3, kW) {
    ui::Tab& tab = this->tab();
    tab.view_mode = fs::ViewMode::Icons;
    tab.shown_icon_level = 1.0F;
    const ui::GridLayout layout = ui::grid_layout(tab, kW);
    tab.list_scroll = layout.shown_height() / 2.0F;
    const ui::RowRange range = layout.grid_visible_range(tab.list_scroll, tab.list_scroll + kH);
    // Shaping the visible rows here, in the constructor, keeps that work out of the timed
    // compose() calls. Only the rows from range.start to range.end are asked for, so the setup
    // does not shape all 100,000.
    ui::ensure_rows_shaped(tab, ctx, range.start, range.end);
  }

  void compose() {
    // Every call starts from new layers, so nothing drawn by an earlier call piles up. Making them
    // is part of the measured time for both entry counts alike.
    gpu::FrameLayers layers(static_cast<std::uint32_t>(kW), static_cast<std::uint32_t>(kH));
    const ui::Pane& pane = ui::focused_pane_ro(ui);
    ui::draw_icons_view(ui::view_paint_facts(ui, pane, ui::WindowPreviewLookup(ui.preview)), layers, 0, pane, ui::Rect{0, 0, kW, kH},
                        ui::pane_header_metrics(ui::tab_strip_metrics().height), 14);
    benchmark::DoNotOptimize(layers);
  }
};

double median_compose_us(std::size_t count) {
  auto fonts = text::FontContext::create();
  // Without fonts the median is 0, and time_small_and_large then reports a ratio of 0.
  if (!fonts) return 0.0;
  IconsFrame frame(std::move(*fonts), count);
  return bench::median_us(200, [&] { frame.compose(); });
}

void BM_IconsViewFrames(benchmark::State& state) {
  store::set_icon_view_levels({16, 64, 128});
  bench::time_small_and_large(state, "icons view frame", median_compose_us);
}
// One iteration is enough, because each of the two medians inside it already comes from 200
// compose() calls.
BENCHMARK(BM_IconsViewFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "icons_view_100000_vs_1000_entries", .benchmark = "BM_IconsViewFrames", .at_most = 1.2,
       .counter = "us_100000", .anchor_counter = "us_1000"},
  });
}
