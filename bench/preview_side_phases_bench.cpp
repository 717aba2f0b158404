// The frame's preview-request phase and its side-panel phase on frames
// where nothing changed, over an icons view of 1,000 and of 100,000
// entries scrolled to the middle, once every thumbnail it shows has been
// answered. Only the visible cells ask for anything and the panels follow
// their stores, so both sizes should cost about the same. Goals: the
// 100,000-entry frame at most 1.2 times the 1,000-entry one, and no text
// shaped on such frames. Run from a release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "base/fatal.h"
#include "bench_fonts.h"
#include "bench_goals.h"
#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/row_shaping.h"
#include "fs/tabs/file_tab_build.h"
#include "preview/requests/image_records.h"
#include "preview/text/text_sheet_records.h"
#include "root_only_storage.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_reset.h"
#include "store/settings/sidebar_settings.h"
#include "store/settings/view_levels.h"
#include "text/font_context.h"
#include "text/shape_cache.h"
#include "text/shape_text.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/window/walks/folder_card_requests.h"
#include "ui/window/frame/preview_requests.h"
#include "ui/window/frame/preview_view_steps.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"
#include "ui/window/frame/sidebar_window_steps.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/overlays/toplayer/top_layer_prep.h"
#include "ui/window/vim/vim_panels_prep.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/frame/frame_walks.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;

// Window size in pixels. The pane layout, the sidebar inputs and the activity panel all take it
// from here, so they must agree on one window.
constexpr float kW = 1280.0F;
constexpr float kH = 800.0F;
// With kBatches this gives 5 × 500 = 2,500 measured frames for each folder size.
constexpr int kFrames = 500;
constexpr int kBatches = 5;

text::FontContext& fonts() { return bench::bench_fonts(); }
using bench::shape_calls;

// Built on the first call and kept until the program ends, so the windows of both sizes use the
// same tree. Its wake hook does nothing because no event loop runs here.
fs::DirTree& dir_tree() {
  static fs::DirTree tree(fs::DirTreeHooks{.include_hidden = [] { return false; },
                                           .wake = [] {},
                                           .run_parallel =
                                               [](std::vector<std::function<void()>>& jobs) {
                                                 // Jobs run one after another on the calling thread,
                                                 // so they are finished when the hook returns.
                                                 for (auto& job : jobs) job();
                                               }},
                          false);
  return tree;
}

// A window with the sidebar open and one pane showing `count` pictures and
// texts in the icons view. The pictures name no file on disk: each answer
// is a failed decode, which the grid remembers like a landed one.
struct IdleWindow {
  // Declared before `ui`, whose initializer takes it: members are initialized in declaration
  // order, so moving it below would hand over an unconstructed context.
  ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, "/nowhere", [] {}, kW);
  ui::PreviewFrameMemory memory;
  ui::PaneLayout layout;
  // The same inputs go to every frame. The time step is a fixed 1/60 s, so the work does not
  // depend on how fast the loop runs.
  ui::SidebarStepInputs sidebar{
      .tree = dir_tree(),
      .storage = bench::root_only_storage(),
      .storage_stamp = {},
      .follow_folder = true,
      .show_hidden = false,
      .metrics = ui::current_sidebar_metrics(),
      .window_width = kW,
      .window_height = kH,
      .dt = 1.0F / 60.0F};

  explicit IdleWindow(std::size_t count) {
    // Must be set before build_file_tab and ensure_rows_shaped below are given the context.
    ctx.shape_item_label = [](std::string_view s, const ui::ItemMetrics& m) {
      return std::make_shared<const text::TextLayout>(
          text::shape_text(fonts(), s, m.max_width, m.font_size, m.line_height));
    };
    *ui.sidebar = ui::new_sidebar(fonts());
    // Set after the assignment above, which replaces the whole sidebar and would overwrite it.
    ui.sidebar->focus.open = true;
    std::vector<fs::DirEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
      // Every third entry is a text: entries 0 and 3 end in .txt, 1, 2, 4 and 5 in .png. Of 1,000
      // entries, 334 are texts and 666 pictures.
      entries[i].name = "entry " + std::to_string(i) + (i % 3 == 0 ? ".txt" : ".png");
      entries[i].path = "/bench-missing/" + entries[i].name;
      entries[i].size = 1000 + i;
    }
    ui::Pane& pane = ui::focused_pane(ui);
    // Replaces the tab made with the window, so the reference to the active tab is taken only
    // afterwards.
    pane.tabs[pane.active] = ui::build_file_tab(ctx, "/bench-missing", std::move(entries));
    ui::Tab& tab = ui::active_tab(pane);
    tab.view_mode = fs::ViewMode::Icons;
    tab.shown_icon_level = 1.0F;
    // Computed once and reused by every frame: the window never changes size during the run.
    layout = ui::layout_panes(ui, ui::Rect{0, 0, kW, kH});
    const float width = layout.rects.front().rect.width;
    // The grid is worked out from the tab, so the view mode and icon level have to be set first.
    const ui::GridLayout grid = ui::grid_layout(tab, width);
    tab.list_scroll = grid.shown_height() / 2.0F;
    // One full window height from the scroll position, which covers the pane because the pane is
    // laid out inside that height.
    const ui::RowRange range = grid.grid_visible_range(tab.list_scroll, tab.list_scroll + kH);
    // Shapes the visible labels during setup, before the count of shaped texts starts in
    // idle_frames.
    ui::ensure_rows_shaped(tab, ctx, range.start, range.end);
  }

  void preview_phase() {
    ui::step_window_media(ui, memory, 1.0F / 60.0F, std::chrono::steady_clock::now());
    preview::apply_pending_texts(ui.preview);
    ui::reset_per_file_views(ui, memory);
    ui::request_window_previews(ui, memory, layout);
    ui::learn_thumbnail_sizes(ui, memory, layout);
    ui::continue_shown_texts(ui, memory, layout, std::nullopt);
    ui::request_folder_cards(ui, memory, layout);
    // The callback ignores the pixels and returns an empty list inside a filled optional, not
    // nullopt, so no graphics device is needed.
    benchmark::DoNotOptimize(preview::apply_pending_images(
        ui.preview, [](std::uint64_t, std::uint32_t, std::uint32_t, std::span<const std::uint8_t>) {
          return std::optional<std::vector<std::uint64_t>>(std::vector<std::uint64_t>{});
        }));
  }

  void side_phase() {
    ui::refresh_welcome_pages(ui.pane_root, ctx, store::key_map_revision());
    ui::prepare_sidebar_frame(ui, fonts(), sidebar);
    ui::prepare_activity_panel(
        ui.activity, ui.activity_panel_open,
        ui::ActivityTooltip{.tooltip = ui.top_layer.tooltip, .pointer_x = static_cast<float>(ui.pointer_x)}, fonts(), kW,
        kH, 1.0F / 60.0F);
    ui::prepare_frame_rate(ui.top_layer.frame_rate, false, ui.frame.times, fonts());
    ui::prepare_vim_panels(ui, ui::window_vim_focus(ui, false), fonts());
  }

  // Frames until every decode the view asked for has answered.
  void settle() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The body comes before the test because nothing is in flight until the first preview_phase
    // has made its requests; a plain while loop would end at once.
    do {
      // The event loop's intake of decoded results, between frames.
      preview::take_image_results(ui.preview);
      // Results are taken in before preview_phase, so that the same pass can apply them.
      preview::take_text_results(ui.preview);
      preview_phase();
      side_phase();
      // Gives the decodes time to answer instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while ((!ui.preview.image_in_flight.empty() || !ui.preview.text_in_flight.empty()) &&
             std::chrono::steady_clock::now() < give_up);
    // preview_phase applies images last, after its request and size steps. One more frame lets
    // those steps see what the loop's final pass applied, so that this work is not timed.
    preview_phase();
    side_phase();
  }
};

struct IdleFrames {
  double us_per_frame = 0;
  std::size_t requests = 0;
  std::uint64_t shaped = 0;
};

// The best batch of kFrames frames once the window settled.
IdleFrames idle_frames(std::size_t entries) {
  IdleWindow window(entries);
  window.settle();
  // Built once outside the timed loop, and before the shaping count is read, so it affects neither
  // figure.
  const std::size_t requests =
      ui::build_preview_requests(window.ui, window.memory, window.layout).requests.size();
  // Read after settling, so only the measured frames count. The difference covers all batches, not
  // just the best one.
  const std::uint64_t shaped_before = shape_calls();
  double best = 1e300;
  for (int b = 0; b < kBatches; ++b) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      window.preview_phase();
      window.side_phase();
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    // Each batch is averaged over its frames, so 5,000 us becomes 10 us a frame. Keeping the
    // lowest average drops batches slowed by other work on the machine.
    best = std::min(best, us / kFrames);
  }
  return {best, requests, shape_calls() - shaped_before};
}

void BM_PreviewAndSidePhasesIdle(benchmark::State& state) {
  // Settings are shared by the whole process, so they are put in a known state before either
  // window is built.
  store::reset_all_settings_for_tests();
  store::sidebar_hidden.set(0);
  store::set_icon_view_levels({16, 64, 128});
  IdleFrames small, large;
  for (auto _ : state) {
    small = idle_frames(1000);
    large = idle_frames(100000);
  }
  // main's goals refer to these counters by name, so a renamed counter must be changed there too.
  state.counters["us_1000"] = small.us_per_frame;
  state.counters["us_100000"] = large.us_per_frame;
  // Both sizes are added, so a single text shaped at either one misses the goal of 0.
  state.counters["shaped"] = static_cast<double>(small.shaped + large.shaped);
  std::printf("preview and side-panel phases, idle: 1,000 entries %.2f us (%zu requests a frame), 100,000 entries "
              "%.2f us (%zu requests), ratio %.2f (goal at most 1.2); %llu texts shaped (goal 0)\n",
              small.us_per_frame, small.requests, large.us_per_frame, large.requests,
              small.us_per_frame > 0 ? large.us_per_frame / small.us_per_frame : 0.0,
              static_cast<unsigned long long>(small.shaped + large.shaped));
}
// One iteration is enough: it already builds and settles both windows and runs all their batches.
BENCHMARK(BM_PreviewAndSidePhasesIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The first goal divides one counter by the other: 12 us against 10 us gives 1.2, just within
  // the limit. The second has no anchor and compares the count itself.
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "preview_side_phases_idle_ratio_100000_to_1000", .benchmark = "BM_PreviewAndSidePhasesIdle",
           .at_most = 1.2, .counter = "us_100000", .anchor_counter = "us_1000"},
          {.work = "preview_side_phases_idle_texts_shaped", .benchmark = "BM_PreviewAndSidePhasesIdle", .at_most = 0,
           .counter = "shaped"},
      });
}
