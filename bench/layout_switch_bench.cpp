// Switching a window between two saved layouts of 4 panes × 10 tabs, each
// tab on a folder of 2,000 files. The folders are listed on workers (the
// tabs wait for none of them), so this is the time on the UI thread before
// the listings land: keeping the scene left, building the new panes and
// tabs, and rebuilding the Layouts rows. Goal: under 30 ms of the UI
// thread's own time ("ui_thread_ms"); the wall time beside it also holds
// the 40 listing threads each switch starts competing for the cores.
// Run from a release build.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "bench_goals.h"
#include "store/layouts/blank_tab_record.h"
#include "store/layouts/shared_layouts.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/saved_layouts/layout_commands.h"
#include "ui/window/state/ui_state.h"

namespace {

using namespace quorin;
namespace stdfs = std::filesystem;

constexpr int kPanes = 4;
constexpr int kTabs = 10;
constexpr int kFiles = 2000;

// Two sets of 40 folders, made once per process and removed at exit.
struct Folders {
  Folders() {
    std::string templ = (stdfs::temp_directory_path() / "quorin-layout-bench-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    for (int set = 0; set < 2; ++set) {
      for (int f = 0; f < kPanes * kTabs; ++f) {
        const std::string folder = path(set, f);
        stdfs::create_directories(folder);
        for (int i = 0; i < kFiles; ++i) {
          const int fd = ::open(fmt::format("{}/file{}.txt", folder, i).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
          if (fd >= 0) ::close(fd);
        }
      }
    }
  }
  ~Folders() { stdfs::remove_all(root); }
  std::string path(int set, int folder) const { return fmt::format("{}/s{}/f{}", root, set, folder); }
  std::string root;
};

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

store::SnapshotNode pane_of(const Folders& folders, int set, int pane) {
  store::SnapshotLeaf leaf;
  for (int t = 0; t < kTabs; ++t) leaf.tabs.push_back(store::blank_tab_record(folders.path(set, pane * kTabs + t)));
  return store::SnapshotNode{std::move(leaf)};
}

// A grid: two columns of two panes.
store::WindowSnapshot grid_of(const Folders& folders, int set) {
  const auto column = [&](int first) {
    return store::SnapshotNode{store::SnapshotSplit(pane_of(folders, set, first), pane_of(folders, set, first + 1), 0.5F,
                                                    store::SplitDirection::Vertical)};
  };
  return store::WindowSnapshot{
      .root = store::SnapshotNode{store::SnapshotSplit(column(0), column(2), 0.5F, store::SplitDirection::Horizontal)},
      .focused = 0};
}

void BM_SwitchToFourPanesOfTenTabs(benchmark::State& state) {
  static const Folders folders;
  auto fonts = text::FontContext::create();
  if (!fonts) {
    state.SkipWithError("no fonts");
    return;
  }
  ui::TabContext ctx;
  ctx.listing_patience = std::chrono::milliseconds(0);
  store::reset_layouts_for_tests();
  store::change_layouts([&](store::LayoutLibrary& library) {
    store::add_layout(library, "A", grid_of(folders, 0));
    store::add_layout(library, "B", grid_of(folders, 1));
  });
  ui::UiState ui = ui::new_ui_state(ctx, folders.root, [] {}, 1200.0F);
  *ui.sidebar = ui::new_sidebar(*fonts);
  ui::switch_to_layout(ui, 0, ctx, *fonts);
  std::size_t next = 1;
  double ui_thread = 0;
  for (auto _ : state) {
    const double start = thread_seconds();
    ui::switch_to_layout(ui, next, ctx, *fonts);
    ui_thread += thread_seconds() - start;
    next = 1 - next;
  }
  state.counters["ui_thread_ms"] = ui_thread * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SwitchToFourPanesOfTenTabs)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "layout_switch_4x10_ui_thread_ms", .benchmark = "BM_SwitchToFourPanesOfTenTabs",
       .at_most = 30, .counter = "ui_thread_ms"},
  });
}
