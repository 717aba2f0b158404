// Frame time of the details view over a 100,000-entry folder, scrolled a
// page per frame: row shaping of the newly visible rows, composition and
// the offscreen draw on the GPU (with the wait for it). Reports the median
// and the 99th percentile (goal: p99 within one 60 Hz frame, 16.7 ms). Run
// from a release build; on lavapipe this measures the CPU rasteriser.

#include "bench_goals.h"

#include "software_gpu.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ui/views/file_view/row_shaping.h"
#include "gpu/gpu_warmup.h"
#include "gpu/ui_renderer.h"
#include "gpu/vulkan/vk_instance.h"
#include "text/shape_text.h"
#include "ui/views/details/details_view.h"
#include "ui/window/frame/icon_demand.h"
#include "ui/window/frame/window_texts.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/input/action_table.h"
#include "ui/window/frame/frame_list.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;
using namespace std::chrono_literals;

constexpr std::uint32_t kW = 1280, kH = 800;
constexpr int kEntries = 100000;

// Makes empty files in a directory named after the process, cycling through eight endings: entry
// 10 takes index 2 and becomes "entry 10.pdf", while entry 7 has none.
std::filesystem::path make_folder() {
  const auto dir = std::filesystem::temp_directory_path() / ("quorin-details-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const char* exts[] = {".txt", ".png", ".pdf", ".c", ".mp3", ".html", ".tar.gz", ""};
  for (int i = 0; i < kEntries; ++i) {
    std::ofstream(dir / ("entry " + std::to_string(i) + exts[i % 8]));
  }
  return dir;
}

// Holds what a frame needs from one repetition to the next. Members are destroyed in reverse
// order, so the state, texture and renderer go before the fonts and the GPU context they were made
// with. The label callbacks capture this, so the object must stay where it was built.
struct Bench {
  std::filesystem::path dir = make_folder();
  std::optional<gpu::GpuContext> context;
  std::optional<text::FontContext> fonts;
  std::optional<gpu::UiRenderer> renderer;
  std::shared_ptr<gpu::Texture> target;
  ui::TabContext ctx;
  std::optional<ui::UiState> ui;
  gpu::FrameSettings settings;
  // Empty means ready to draw. The constructor sets it at each early return, and a failed render
  // sets it too.
  std::string error;
  float scroll = 0;

  Bench() {
    context = bench::software_gpu_context();
    auto made = text::FontContext::create();
    if (!context || !context->device || !made) {
      error = "no GPU device or fonts";
      return;
    }
    fonts.emplace(std::move(*made));
    // Both callbacks dereference fonts when called, so fonts is filled before new_ui_state
    // receives ctx.
    ctx.shape_label = [this](std::string_view s) {
      return std::make_shared<const text::TextLayout>(text::shape_ui_label(*fonts, s));
    };
    ctx.shape_item_label = [this](std::string_view s, const ui::ItemMetrics& m) {
      return std::make_shared<const text::TextLayout>(text::shape_text(*fonts, s, m.max_width, m.font_size, m.line_height));
    };
    gpu::Device& device = *context->device->device;
    renderer.emplace(device, gpu::RendererConfig{});
    if (!renderer->ensure(gpu::TextureFormat::Bgra8Unorm)) {
      error = "renderer";
      return;
    }
    target = *device.create_texture({"bench-details", kW, kH, gpu::TextureFormat::Bgra8Unorm,
                                     gpu::TextureUsage::RenderAttachment | gpu::TextureUsage::CopySrc});
    settings.scale = {1, 1, true, kW, kH};
    // Points into the font context held by this object, which therefore must outlive each render
    // that uses these settings.
    settings.faces = &fonts->faces();
    ui.emplace(ui::new_ui_state(ctx, dir.string(), [] {}, static_cast<float>(kW)));
    // A shorter listing would make the scroll cheaper than the goal assumes, so the run is
    // refused.
    if (ui::active_tab(ui::focused_pane(*ui)).rows.size() != kEntries) {
      error = "the folder was not listed whole";
      return;
    }
    ui::shape_all_ui_texts(*ui, *fonts);
    // An untimed first frame takes the one-off setup costs. It also moves the scroll on, so the
    // first timed frame starts at row 30.
    draw();
  }
  ~Bench() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Draws one frame at the current scroll, waits for the GPU and then advances. Returns false,
  // with the message in error, when the render fails.
  bool draw() {
    const ui::PaneLayout layout = ui::layout_panes(*ui, ui::Rect{2, 2, kW - 4.0F, kH - 4.0F});
    ui::Tab& tab = ui::active_tab(ui::focused_pane(*ui));
    const float row = ui::details_row_height(tab);
    tab.list_scroll = scroll;
    // The row under the top edge, which may be partly hidden. The two rows added to the count
    // cover the cut rows at top and bottom: with rows 24 high, 800 / 24 gives 33, so 35 are asked
    // for.
    const auto first = static_cast<std::size_t>(scroll / row);
    ui::ensure_rows_shaped(tab, ctx, first, first + kH / static_cast<std::size_t>(row) + 2);
    // The keys are collected after the scroll is set, so they can follow the rows now in view. The
    // atlas is filled and synced to the window before painting, and the sync is skipped while
    // there is no atlas.
    const auto keys = ui::needed_icon_keys(*ui, layout);
    renderer->ensure_icons(keys, 16, false);
    if (const gpu::IconAtlas* atlas = renderer->icon_atlas()) gpu::sync_window_icons(*atlas, ui->frame.icons, 16);
    gpu::FrameDrawData frame = ui::paint_frame({.ui = *ui,
                                                .fonts = *fonts,
                                                .layout = layout,
                                                .width = kW,
                                                .height = kH,
                                                .quick_bar_enable = ui::enabled_actions(*ui)});
    auto drawn = renderer->render(std::move(frame), settings, *target);
    if (!drawn) error = drawn.error().message;
    // Without this wait the timing would leave out GPU work still running after render returns.
    context->device->device->wait_idle();
    // A page further each frame, wrapping at the end of the listing.
    scroll += 30.0F * row;
    // Starting from 0 in steps of 30 rows, the last start is row 99,990. The next, 100,020, is
    // past the end and goes back to 0.
    if (scroll > static_cast<float>(tab.rows.size()) * row) scroll = 0;
    return drawn.has_value();
  }
};

// Picks the nearest rank from a sorted copy, without interpolating, and gives 0 for no values. For
// 200 frames and p = 0.99 the index is 0.99 * 199 + 0.5 = 197.51, cut to 197, which leaves two
// slower frames above it.
double percentile(const std::vector<double>& v, double p) {
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  if (s.empty()) return 0;
  const auto i = static_cast<std::size_t>(p * static_cast<double>(s.size() - 1) + 0.5);
  return s[std::min(i, s.size() - 1)];
}

// One frame per repetition, so the aggregates are over frames.
void BM_DetailsViewScroll(benchmark::State& state) {
  // Static, so the folder, device and first frame are made once, before the timed loop, and the
  // scroll carries on across repetitions. A failed draw leaves error set, so later repetitions are
  // skipped as well.
  static Bench bench;
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  for (auto _ : state) {
    if (!bench.draw()) state.SkipWithError(bench.error.c_str());
  }
}
BENCHMARK(BM_DetailsViewScroll)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); })
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // The aggregate name must equal the one given to ComputeStatistics, or no run matches and the
  // goal is printed as no_run. The median shows only in the console table.
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "details_view_scroll_frame_p99_ms", .benchmark = "BM_DetailsViewScroll", .at_most = 16.7,
        .aggregate = "p99"}});
}
