// Composition time of a gallery frame over 1,000 and over 100,000 items,
// standing in the middle, with the details panel and the thumbnail strip
// shown and the items grouped by type. Only the strip's visible items are
// painted and the current group is found by halving, so the two should
// cost about the same: prints the ratio (goal: at most 1.2). Run from a
// release build.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "median_time.h"
#include "text/shape_text.h"
#include "ui/views/gallery/gallery_view.h"
#include "ui/views/panes/row_shaping.h"
#include "ui/views/panes/tab_build.h"
#include "ui/views/panes/tab_context.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/window/ui_state.h"

namespace {

using namespace quorin;

constexpr float kW = 1000.0F, kH = 700.0F;

struct GalleryFrame {
  text::FontContext fonts;
  ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, "/nowhere", [] {}, kW);

  GalleryFrame(text::FontContext f, std::size_t count) : fonts(std::move(f)) {
    ctx.shape_item_label = [this](std::string_view s, const ui::ItemMetrics& m) {
      return std::make_shared<const text::TextLayout>(text::shape_text(fonts, s, m.max_width, m.font_size, m.line_height));
    };
    std::vector<fs::DirEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
      entries[i].name = "item " + std::to_string(i) + (i % 2 == 0 ? ".png" : ".txt");
      entries[i].path = "/bench/" + entries[i].name;
    }
    ui::Pane& pane = ui::focused_pane(ui);
    pane.tabs[pane.active] = ui::build_file_tab(ctx, "/bench", std::move(entries));
    ui::Tab& tab = ui::active_tab(pane);
    tab.view_mode = fs::ViewMode::Gallery;
    tab.group_by = fs::GroupBy::Extension;
    fs::rebuild_view(tab);
    tab.gallery_index = static_cast<float>(count / 2);
    tab.gallery_target = tab.gallery_index;
    ui::ensure_rows_shaped(tab, ctx, count / 2 - 20, count / 2 + 20);
  }

  void compose() {
    gpu::FrameLayers layers(static_cast<std::uint32_t>(kW), static_cast<std::uint32_t>(kH));
    const ui::Pane& pane = ui::focused_pane_ro(ui);
    ui::draw_gallery_view(ui::view_paint_facts(ui, pane), layers, 0, pane, ui::Rect{0, 0, kW, kH}, 14);
    benchmark::DoNotOptimize(layers);
  }
};

double median_compose_us(std::size_t count) {
  auto fonts = text::FontContext::create();
  if (!fonts) return 0.0;
  GalleryFrame frame(std::move(*fonts), count);
  return bench::median_us(200, [&] { frame.compose(); });
}

void BM_GalleryFrames(benchmark::State& state) {
  double small = 0.0;
  double large = 0.0;
  for (auto _ : state) {
    small = median_compose_us(1000);
    large = median_compose_us(100000);
  }
  state.counters["us_1000"] = small;
  state.counters["us_100000"] = large;
  state.counters["ratio"] = small > 0.0 ? large / small : 0.0;
  std::printf("gallery frame: 1,000 items %.1f us, 100,000 items %.1f us, ratio %.2f (goal <= 1.2)\n", small, large,
              small > 0.0 ? large / small : 0.0);
}
BENCHMARK(BM_GalleryFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "gallery_100000_vs_1000_items", .benchmark = "BM_GalleryFrames", .at_most = 1.2,
       .counter = "us_100000", .anchor_counter = "us_1000"},
  });
}
