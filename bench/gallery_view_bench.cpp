// Composition time of a gallery frame over 1,000 and over 100,000 items,
// standing in the middle, with the details panel and the thumbnail strip
// shown and the items grouped by extension. Only the strip's visible items are
// painted and the current group is found by halving, so the two should
// cost about the same: prints the ratio (goal: at most 1.2). Run from a
// release build.

#include <benchmark/benchmark.h>

#include "bench_goals.h"
#include "fs/rows/view_rows.h"
#include "file_view_frame.h"
#include "median_time.h"
#include "ui/views/pane_view/gallery_view.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/window/state/ui_state.h"

namespace {

using namespace quorin;

constexpr float kW = 1000.0F, kH = 700.0F;

struct GalleryFrame : bench::FileViewFrame {
  GalleryFrame(text::FontContext f, std::size_t count) : FileViewFrame(std::move(f), count, "item", 2, kW) {
    ui::Tab& tab = this->tab();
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
    ui::draw_gallery_view(ui::view_paint_facts(ui, pane, ui::WindowPreviewLookup(ui.preview)), layers, 0, pane, ui::Rect{0, 0, kW, kH}, 14);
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
  bench::time_small_and_large(state, "gallery frame", median_compose_us);
}
BENCHMARK(BM_GalleryFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "gallery_100000_vs_1000_items", .benchmark = "BM_GalleryFrames", .at_most = 1.2,
       .counter = "us_100000", .anchor_counter = "us_1000"},
  });
}
