// Landing sub-folder results a little per frame: 200 folders of 1,000
// children each arrive for a tab in expanded mode, and the flush is run as
// the loop would, 16 ms apart, until all have landed. The "longest_ms"
// counter is the longest single run. Goal: at most 16 ms.
// Run from a release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench_goals.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/walks/background_flush.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;

constexpr int kFolders = 200;
constexpr int kChildren = 1000;
const std::string kRoot = "/bench-root";

// Real time, moved on by hand between runs so each run is due at once while
// the budgets inside a run still measure real work.
class SkippingClock final : public base::Clock {
 public:
  base::SteadyTime now() const override { return std::chrono::steady_clock::now() + skipped; }
  base::WallTime wall_now() const override { return std::chrono::system_clock::now(); }
  std::chrono::nanoseconds skipped{0};
};

std::vector<fs::DirEntry> children_of(const std::string& folder) {
  std::vector<fs::DirEntry> out;
  out.reserve(kChildren);
  for (int i = 0; i < kChildren; ++i) {
    fs::DirEntry e;
    e.name = fmt::format("item {:04}.txt", (i * 7919) % kChildren);
    e.path = folder + "/" + e.name;
    out.push_back(std::move(e));
  }
  return out;
}

void BM_LandExpandedFolders(benchmark::State& state) {
  const ui::TabContext ctx;
  double longest = 0.0;
  std::size_t runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<fs::DirEntry> top;
    for (int f = 0; f < kFolders; ++f) {
      fs::DirEntry e;
      e.name = fmt::format("folder {:03}", f);
      e.path = kRoot + "/" + e.name;
      e.is_folder = true;
      top.push_back(std::move(e));
    }
    ui::UiState ui = ui::new_ui_state(ctx, "", [] {}, 1200.0F);
    ui::Tab& tab = ui::active_tab(ui::focused_pane(ui));
    tab = ui::build_file_tab(ctx, kRoot, std::move(top));
    tab.expanded_view = true;
    fs::rebuild_view(tab);
    for (int f = 0; f < kFolders; ++f) {
      const std::string folder = kRoot + fmt::format("/folder {:03}", f);
      ui.frame.loads.children->send(fs::ChildLoadResult{
          .path = folder, .entries = children_of(folder), .generation = tab.load_generation, .status = fs::kListed});
    }
    SkippingClock clock;
    state.ResumeTiming();
    do {
      const auto start = std::chrono::steady_clock::now();
      ui::flush_background_results(ui, ctx, ui::LoadStarters{}, clock);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ++runs;
      clock.skipped += std::chrono::milliseconds(16);
    } while (ui.frame.inbox.flush_again_at);
    if (tab.entries.size() != static_cast<std::size_t>(kFolders) * (kChildren + 1)) state.SkipWithError("not all landed");
  }
  state.counters["longest_ms"] = longest;
  state.counters["runs"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
  std::printf("longest flush run: %.2f ms (goal at most 16 ms)\n", longest);
}
BENCHMARK(BM_LandExpandedFolders)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "background_flush_longest_run_ms", .benchmark = "BM_LandExpandedFolders", .at_most = 16,
       .counter = "longest_ms"},
  });
}
