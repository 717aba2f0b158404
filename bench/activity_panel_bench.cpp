// The activity panel's frame phases (preparation and painting) on frames
// where nothing changed, with the panel open over a log of 100 and of
// 10,000 entries. Goals: the 10,000-entry frame at most 1.2 times the
// 100-entry one, and no text shaped on such frames. And its search: a
// query typed into the open panel's search field over 10,000 entries, each
// keystroke's text change and the panel's preparation that filters the
// log and shapes the rows that show. Goal: the slowest keystroke under
// 5 ms. Run from a release build.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/fatal.h"
#include "bench_goals.h"
#include "store/activity/activity_log.h"
#include "store/themes/theme_palette.h"
#include "text/font_context.h"
#include "text/editing/text_field.h"
#include "text/shape_cache.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/activity/activity_panel_paint.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;

constexpr float kW = 1280.0F;
constexpr float kH = 800.0F;
constexpr int kFrames = 2000;
constexpr int kBatches = 5;

text::FontContext& fonts() {
  static auto context = text::FontContext::create();
  if (!context) base::fatal(context.error());
  return *context;
}

// Copies, pastes and deletions, one every ten minutes back from now.
void fill_log(int entries) {
  std::deque<store::ActivityEntry> log;
  const std::int64_t now = std::time(nullptr);
  for (int i = 0; i < entries; ++i) {
    store::ActivityEntry e;
    e.id = static_cast<std::uint64_t>(entries - i);
    e.time = now - 600LL * i;
    e.kind = i % 3 == 0 ? store::ActivityKind::paste : i % 3 == 1 ? store::ActivityKind::copy : store::ActivityKind::del;
    e.succeeded = 3;
    e.names = {"/home/me/projects/report " + std::to_string(i) + ".pdf", "/home/me/projects/notes.md",
               "/home/me/projects/plan.txt"};
    e.folder = "/home/me/projects";
    e.seen = i % 2 == 0;
    log.push_back(std::move(e));
  }
  store::replace_activity_log_for_tests(std::move(log));
}

std::uint64_t shape_calls() {
  const text::ShapeCacheStats& s = fonts().shape_cache().stats();
  return s.hits + s.misses;
}

struct IdleFrames {
  double ns_per_frame = 0;
  std::uint64_t shaped = 0;
};

// The best batch of kFrames frames after the panel settled.
IdleFrames idle_frames(int entries) {
  fill_log(entries);
  ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, std::filesystem::temp_directory_path().string(), [] {}, kW);
  ui.activity_panel_open = true;
  const ui::ActivityTooltip tooltip{.tooltip = ui.top_layer.tooltip, .pointer_x = static_cast<float>(ui.pointer_x)};
  const auto prepare = [&](float dt) {
    ui::prepare_activity_panel(ui.activity, ui.activity_panel_open, tooltip, fonts(), kW, kH, dt);
  };
  prepare(1.0F);  // slides in at once and builds the list
  prepare(1.0F);
  const store::ThemePalette palette{};
  const std::uint64_t shaped_before = shape_calls();
  double best = 1e300;
  for (int b = 0; b < kBatches; ++b) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      prepare(1.0F / 60.0F);
      gpu::FrameLayers frame(static_cast<std::uint32_t>(kW), static_cast<std::uint32_t>(kH));
      ui::draw_activity_panel(frame, ui.activity, ui.activity_panel_open, palette, kW, kH, 14);
      benchmark::DoNotOptimize(frame.layers[1].glyphs.data());
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    best = std::min(best, ns / kFrames);
  }
  return {best, shape_calls() - shaped_before};
}

void BM_ActivityPanelIdleFrame(benchmark::State& state) {
  IdleFrames small, large;
  for (auto _ : state) {
    small = idle_frames(100);
    large = idle_frames(10000);
  }
  state.counters["ns_100"] = small.ns_per_frame;
  state.counters["ns_10000"] = large.ns_per_frame;
  state.counters["shaped"] = static_cast<double>(small.shaped + large.shaped);
  std::printf("idle frame: %.0f ns at 100 entries, %.0f ns at 10,000 (ratio %.2f, goal at most 1.2); %llu texts "
              "shaped (goal 0)\n",
              small.ns_per_frame, large.ns_per_frame, large.ns_per_frame / small.ns_per_frame,
              static_cast<unsigned long long>(small.shaped + large.shaped));
}
BENCHMARK(BM_ActivityPanelIdleFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A query whose first letters find every entry (each names a "report")
// and whose later ones narrow the list down to a few.
constexpr std::string_view kQuery = "report 12";
constexpr int kRounds = 5;

// Each keystroke's median time over kRounds typings of the query, each
// into a panel just opened (its rows' texts not yet shaped, as when the
// user opens the panel and starts typing); the slowest of those.
double slowest_keystroke_ms(int entries) {
  fill_log(entries);
  std::vector<std::vector<double>> times(kQuery.size());
  for (int round = 0; round < kRounds; ++round) {
    ui::TabContext ctx;
    ui::UiState ui = ui::new_ui_state(ctx, std::filesystem::temp_directory_path().string(), [] {}, kW);
    ui.activity_panel_open = true;
    const ui::ActivityTooltip tooltip{.tooltip = ui.top_layer.tooltip,
                                      .pointer_x = static_cast<float>(ui.pointer_x)};
    const auto prepare = [&] {
      ui::prepare_activity_panel(ui.activity, ui.activity_panel_open, tooltip, fonts(), kW, kH, 1.0F);
    };
    prepare();
    text::TextField& field = ui::activity_panel_search_field(ui.activity, fonts());
    for (std::size_t k = 0; k < kQuery.size(); ++k) {
      const auto start = std::chrono::steady_clock::now();
      text::insert_text(field, kQuery.substr(k, 1), fonts());
      prepare();
      times[k].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (ui.activity.rows.empty()) base::fatal("the query found nothing");
  }
  double slowest = 0;
  for (std::vector<double>& t : times) {
    std::ranges::nth_element(t, t.begin() + static_cast<std::ptrdiff_t>(t.size() / 2));
    slowest = std::max(slowest, t[t.size() / 2]);
  }
  return slowest;
}

void BM_ActivitySearchKeystroke(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) slowest = slowest_keystroke_ms(10000);
  state.counters["ms_slowest_keystroke"] = slowest;
}
BENCHMARK(BM_ActivitySearchKeystroke)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "activity_panel_idle_frame_ratio_10000_to_100", .benchmark = "BM_ActivityPanelIdleFrame",
           .at_most = 1.2, .counter = "ns_10000", .anchor_counter = "ns_100"},
          {.work = "activity_panel_idle_frame_texts_shaped", .benchmark = "BM_ActivityPanelIdleFrame", .at_most = 0,
           .counter = "shaped"},
          {.work = "activity_search_10000_slowest_keystroke_ms", .benchmark = "BM_ActivitySearchKeystroke",
           .at_most = 5, .counter = "ms_slowest_keystroke"},
      });
}
