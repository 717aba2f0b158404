// Folder sizes.
// 1. Walking a tree of 200,000 files in 20,000 folders with a warm page
//    cache, beside `du -sb` of the same tree: the "ratio" counter is the
//    walk's time over du's. Goal: at most 1.0.
// 2. Filling a tab of 10,000 folders whose sizes are all cached
//    (apply_folder_sizes). Goal: under 10 ms.
// Run from a release build.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench_goals.h"
#include "fs/stats/dir_stats_walk.h"
#include "fs/tabs/file_tab_build.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/settings/hide_rules.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace {

using namespace quorin;
namespace stdfs = std::filesystem;

// Measures a directory walk against du on a generated tree, and the filling of a tab from cached
// folder sizes. The two benchmarks share no data: the first works on real files in a temp folder
// built on first use, the second on made-up paths under /bench that exist only as entries and
// cache records. The second needs its setup in order: cache key, cache records, then the tab, and
// only then the timed calls. main runs both and holds them to their goals.
constexpr int kTop = 20;
constexpr int kPerTop = 1000;  // 20,000 folders
constexpr int kFilesPerFolder = 10;  // 200,000 files

// The tree, made once per process under the temp folder and removed at exit.
struct Tree {
  Tree() {
    std::string templ = (stdfs::temp_directory_path() / "quorin-sizes-bench-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    for (int t = 0; t < kTop; ++t) {
      for (int s = 0; s < kPerTop; ++s) {
        // create_directories also makes the missing t folder above, so the outer loop needs no
        // step of its own.
        const std::string folder = fmt::format("{}/t{}/s{}", root, t, s);
        stdfs::create_directories(folder);
        for (int f = 0; f < kFilesPerFolder; ++f) {
          const int fd = ::open(fmt::format("{}/file{}.dat", folder, f).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
          if (fd >= 0) {
            (void)!::ftruncate(fd, 1000 + f);
            ::close(fd);
          }
        }
      }
    }
    du();  // warms the page cache for both
  }
  ~Tree() { stdfs::remove_all(root); }
  void du() const { (void)!std::system(fmt::format("du -sb '{}' >/dev/null", root).c_str()); }
  std::string root;
};

const Tree& tree() {
  static const Tree value;
  return value;
}

// Runs work once and returns the elapsed wall time in seconds, on a clock that never steps
// backwards.
double seconds_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WalkBesideDu(benchmark::State& state) {
  const Tree& t = tree();
  const fs::WalkVisibility visibility = fs::current_walk_visibility();
  double walked = 0.0;
  double du = 0.0;
  for (auto _ : state) {
    // Walk and du take turns within each iteration, so a slow spell of the machine tends to touch
    // both sums rather than one.
    walked += seconds_of([&] {
      const fs::WalkTotals totals = fs::walk_dir_stats(t.root, visibility, base::CancelToken{}, {});
      benchmark::DoNotOptimize(totals);
    });
    du += seconds_of([&] { t.du(); });
  }
  // Turns summed seconds into mean milliseconds: 1.5 s over 5 iterations gives 300. The ratio
  // needs no such division, since both sums cover the same iterations.
  state.counters["walk_ms"] = walked * 1000.0 / static_cast<double>(state.iterations());
  state.counters["du_ms"] = du * 1000.0 / static_cast<double>(state.iterations());
  state.counters["ratio"] = walked / du;
}
// Real time is needed because du works in a child process, whose CPU time would not be counted as
// this one's.
BENCHMARK(BM_WalkBesideDu)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

constexpr int kFolders = 10'000;

void BM_ApplyCachedFolderSizes(benchmark::State& state) {
  std::vector<fs::DirEntry> entries;
  std::vector<store::DirStats> cached;
  for (int i = 0; i < kFolders; ++i) {
    fs::DirEntry e;
    e.name = fmt::format("folder {}", i);
    e.path = "/bench/" + e.name;
    e.kind_text = "Folder";
    e.is_folder = true;
    e.modified = base::FileTime{.seconds = 1'700'000'000 + i, .nanoseconds = 5};
    // The record takes its path and modified time from the entry, so both describe the same state
    // of the folder. The last one, i = 9,999, has a size of 40,955,904 bytes. This has to come
    // before the entry is moved away below.
    cached.push_back({.path = e.path,
                      .folders = 3,
                      .files = static_cast<std::uint64_t>(i),
                      .size = static_cast<std::uint64_t>(i) * 4096,
                      .complete = true,
                      .modified = e.modified});
    entries.push_back(std::move(e));
  }
  store::set_dir_stats_cache_policy_key(store::dir_stats_policy_key());
  store::store_dir_stats(cached);
  const ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, "/bench", [] {}, 800.0F);
  ui::Pane& pane = ui::focused_pane(ui);
  pane.tabs[pane.active] = ui::build_file_tab(ctx, "/bench", entries);
  ui::Tab& tab = pane.tabs[pane.active];
  // Indices 0 to 9,999, so each call asks for every entry of the tab.
  std::vector<std::size_t> all(kFolders);
  std::iota(all.begin(), all.end(), std::size_t{0});
  for (auto _ : state) {
    state.PauseTiming();
    // A call fills the entries in, so they are set back to pending before the next one; otherwise
    // only the first iteration would have sizes to fill. The timer is paused to keep this loop out
    // of the result.
    for (fs::DirEntry& e : tab.entries) e.count_state = fs::kCountPending;
    state.ResumeTiming();
    ui::apply_folder_sizes(ui::window_panes(ui), pane.id, pane.active, all, ctx);
  }
  // Guards against a fast but meaningless time: if the cache had not supplied the sizes, the last
  // entry would not be known after the final call.
  if (tab.entries.back().count_state != fs::kCountKnown) state.SkipWithError("sizes were not filled from the cache");
}
BENCHMARK(BM_ApplyCachedFolderSizes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Benchmarks and counters are found by name, so these strings must change together with the
  // functions and the counter keys above. The limit of 10 is in milliseconds, the unit that
  // benchmark is registered with.
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "folder_sizes_walk_ms_vs_du", .benchmark = "BM_WalkBesideDu", .at_most = 1.0, .counter = "walk_ms",
       .anchor_counter = "du_ms"},
      {.work = "folder_sizes_apply_cached_ms", .benchmark = "BM_ApplyCachedFolderSizes", .at_most = 10},
  });
}
