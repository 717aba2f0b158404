// The sidebar's frame work on a frame where nothing changed: its
// preparation steps (Open Tabs, Storage, folder-tree follow, tree changes,
// scroll requests) and its painting, with 2,000 rows in each of the seven
// sections, every panel shown. Goals: under 2 ms per frame (median) and no
// text shaped. Run from a release build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_line.h"
#include "root_only_storage.h"
#include "store/settings/settings_reset.h"
#include "store/settings/sidebar_settings.h"
#include "text/font_context.h"
#include "text/shape_cache.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"
#include "ui/window/frame/sidebar_window_steps.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/window/frame/window_sidebar_paint.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;

constexpr std::size_t kRows = 2000;
constexpr float kW = 1280;
constexpr float kH = 800;

// Adds hits and misses, so a label found in the cache counts too: the goal of zero is met only
// when an idle frame does not ask the cache at all.
std::uint64_t shape_calls(text::FontContext& fonts) {
  const text::ShapeCacheStats& s = fonts.shape_cache().stats();
  return s.hits + s.misses;
}

}  // namespace

int main() {
  store::reset_all_settings_for_tests();
  store::sidebar_hidden.set(0);
  auto made = text::FontContext::create();
  if (!made) {
    std::fprintf(stderr, "no fonts: %s\n", made.error().c_str());
    return 1;
  }
  // A reference into `made`, which has to stay alive for the rest of main.
  text::FontContext& fonts = *made;
  ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, "/nowhere", [] {}, kW);
  ui::Sidebar& s = *ui.sidebar;
  // Replaces the sidebar that `ui` points to, so everything written through `s` below is what the
  // preparation and paint calls see through `ui`.
  s = ui::new_sidebar(fonts);
  s.focus.open = true;
  s.show_progress = 1;
  fs::DirTree tree(fs::DirTreeHooks{.include_hidden = [] { return false; },
                                    .wake = [] {},
                                    .run_parallel = [](std::vector<std::function<void()>>& jobs) {
                                      // Runs the jobs one after another on the calling thread, so
                                      // they are finished when the hook returns and no worker
                                      // threads disturb the timing.
                                      for (auto& job : jobs) job();
                                    }},
                   false);
  const ui::SidebarStepInputs in{.tree = tree,
                                 .storage = bench::root_only_storage(),
                                 .storage_stamp = {},
                                 .follow_folder = true,
                                 .show_hidden = false,
                                 .metrics = ui::current_sidebar_metrics(),
                                 .window_width = kW,
                                 .window_height = kH,
                                 .dt = 0.016F};
  // One frame builds what the steps own; then every section gets its rows.
  ui::prepare_sidebar_frame(ui, fonts, in);
  for (ui::SidebarSection& sec : s.sections) {
    sec.rows.clear();
    for (std::size_t r = 0; r < kRows; ++r) {
      // Each label is shaped here, before `shaped_before` is read, so this set-up does not count
      // against the frames.
      ui::SidebarRow row{.label = text::shape_ui_label(fonts, "Folder " + std::to_string(r)),
                         .path = "/bench/" + std::to_string(r)};
      // Rows 0, 3, 6 up to 1998 get an expander, 667 of the 2,000; the others keep the default.
      if (r % 3 == 0) row.expander = ui::kRowCollapsed;
      sec.rows.push_back(std::move(row));
    }
    sec.scroll_y = 10000;
  }
  // An untimed frame after the rows were replaced: whatever the steps do in answer to new rows and
  // a new scroll position happens here, not in the first timed run.
  ui::prepare_sidebar_frame(ui, fonts, in);

  const std::uint64_t shaped_before = shape_calls(fonts);
  std::vector<double> frame_ms;
  // Sums what was painted, and is printed at the end as a mean per frame, so the painting has a
  // result that is used.
  std::size_t sink = 0;
  for (int run = 0; run < 200; ++run) {
    const auto start = std::chrono::steady_clock::now();
    ui::prepare_sidebar_frame(ui, fonts, in);
    // New layers for each run, so building them is part of the measured time; they are destroyed
    // only after `took` has been computed.
    gpu::FrameLayers layers(static_cast<std::uint32_t>(kW), static_cast<std::uint32_t>(kH));
    ui::paint_window_sidebar(layers, ui);
    sink += layers.layers[0].rects.size() + layers.layers[0].glyphs.size();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    frame_ms.push_back(took.count());
  }
  // The total over all 200 frames, not a mean, so a single lookup in one frame already misses the
  // goal of 0.
  const std::uint64_t shaped = shape_calls(fonts) - shaped_before;
  std::ranges::sort(frame_ms);
  // With 200 sorted times this is index 100, the upper of the two middle values; a few slow frames
  // hardly move it.
  const double median = frame_ms[frame_ms.size() / 2];
  std::printf("sidebar idle frame: %zu rows per section, median %.4f ms, %zu instances, %llu texts shaped in 200 "
              "frames\n",
              kRows, median, sink / frame_ms.size(), static_cast<unsigned long long>(shaped));
  bench::print_bench_line("sidebar_idle_frame_ms", median, 2.0);
  bench::print_bench_line("sidebar_idle_frame_texts_shaped", static_cast<double>(shaped), 0.0);
  return 0;
}
