// Reading the tags other programs left on files: read_finder_tags over
// 100,000 files in 100 folders, one in ten tagged with user.xdg.tags, beside
// `getfattr -R -d -m '^user\.'` dumping the same tree's user attributes (the
// anchor, its output thrown away), the two taking turns at going first:
//   BENCH finder_tags_100000_files ours=<ms> anchor=<ms> ratio=<ours/anchor> goal=ratio<=1 met=<yes|no>
// and the whole import's search as the palette row runs it (walking the tree
// for candidates, then reading them), against the same anchor:
//   BENCH tag_import_100000_files ... goal=ratio<=1.5
// The merge runs on the UI thread once the list has landed, with the copy of
// the store its undo keeps: goal under 16 ms for the tree's 10,000 files.
//   BENCH tag_import_merge_10000_files ours=<ms> goal=<=16
// The tree lives under $QUORIN_BENCH_DIR, else the system temp folder, else
// the current folder: the first whose file system keeps user attributes. It
// is removed at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "bench_line.h"
#include "store/finder/finder_tags.h"
#include "store/finder/tag_import.h"
#include "store/finder/tag_import_walk.h"
#include "time_in_turns.h"

namespace {

namespace sfs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFolders = 100;
constexpr int kFiles = 100'000;
constexpr double kGoalRatio = 1.0;
constexpr double kImportGoalRatio = 1.5;
constexpr char kTags[] = "Work,Home";

bool keeps_user_attributes(const sfs::path& folder) {
  const sfs::path probe = folder / ("quorin-xattr-probe-" + std::to_string(::getpid()));
  std::ofstream{probe};
  const bool kept = ::setxattr(probe.c_str(), "user.xdg.tags", "x", 1, 0) == 0;
  std::error_code ignored;
  sfs::remove(probe, ignored);
  return kept;
}

class TaggedTree {
 public:
  TaggedTree() {
    std::vector<sfs::path> places;
    if (const char* base = std::getenv("QUORIN_BENCH_DIR")) places.emplace_back(base);
    places.push_back(sfs::temp_directory_path());
    places.push_back(sfs::current_path());
    for (const sfs::path& place : places) {
      if (sfs::is_directory(place) && keeps_user_attributes(place)) {
        root_ = place / ("quorin-tags-bench-" + std::to_string(::getpid()));
        break;
      }
    }
    if (root_.empty()) std::abort();  // no file system here keeps user attributes
    for (int i = 0; i < kFiles; ++i) {
      const sfs::path folder = root_ / ("d" + std::to_string(i % kFolders));
      if (i < kFolders) sfs::create_directories(folder);
      const sfs::path file = folder / ("file " + std::to_string(i) + ".txt");
      std::ofstream{file};
      if (i % 10 == 0 && ::setxattr(file.c_str(), "user.xdg.tags", kTags, sizeof kTags - 1, 0) != 0) std::abort();
      paths_.push_back(file.string());
    }
  }
  ~TaggedTree() {
    std::error_code ignored;
    sfs::remove_all(root_, ignored);
  }
  const sfs::path& root() const { return root_; }
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  sfs::path root_;
  std::vector<std::string> paths_;
};

const TaggedTree& tree() {
  static const TaggedTree value;
  return value;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double time_ours() {
  const auto start = Clock::now();
  const auto tagged = quorin::store::read_finder_tags(tree().paths());
  const double elapsed = seconds_since(start);
  if (tagged.size() != kFiles / 10) std::abort();
  return elapsed;
}

double time_import_search() {
  const auto start = Clock::now();
  const auto tagged = quorin::store::read_finder_tags(quorin::store::tag_import_candidates(tree().root().string()));
  const double elapsed = seconds_since(start);
  if (tagged.size() != kFiles / 10) std::abort();
  return elapsed;
}

double time_getfattr() {
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::execlp("getfattr", "getfattr", "-R", "-d", "-m", "^user\\.", tree().root().c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return seconds_since(start);
}

void run_against_getfattr(benchmark::State& state, double (*ours_run)(), const char* name, double goal) {
  tree();
  double ours_total = 0;
  double anchor_total = 0;
  bool ours_first = true;
  for (auto _ : state) {
    const auto [ours, anchor] = quorin::bench::time_in_turns(ours_first, ours_run, time_getfattr);
    state.SetIterationTime(ours);
    ours_total += ours;
    anchor_total += anchor;
  }
  const double runs = static_cast<double>(state.iterations());
  quorin::bench::print_bench_ratio_line(name, ours_total * 1000 / runs, anchor_total * 1000 / runs, goal);
}

void BM_ReadFinderTags(benchmark::State& state) {
  run_against_getfattr(state, time_ours, "finder_tags_100000_files", kGoalRatio);
}
BENCHMARK(BM_ReadFinderTags)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TagImportSearch(benchmark::State& state) {
  run_against_getfattr(state, time_import_search, "tag_import_100000_files", kImportGoalRatio);
}
BENCHMARK(BM_TagImportSearch)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TagImportMerge(benchmark::State& state) {
  const auto tagged = quorin::store::read_finder_tags(tree().paths());
  const std::vector<std::string> favourites{"Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Gray"};
  // Colour names as the import matches them, letter case aside.
  const quorin::store::ColourOfName colour_of_name = [&favourites](std::string_view name) -> std::optional<std::uint8_t> {
    for (std::size_t k = 0; k < favourites.size(); ++k) {
      if (quorin::base::ascii_lower(name) == quorin::base::ascii_lower(favourites[k])) return static_cast<std::uint8_t>(k);
    }
    return std::nullopt;
  };
  double total = 0;
  for (auto _ : state) {
    quorin::store::TagStore store = quorin::store::default_tag_store();
    const auto start = Clock::now();
    quorin::store::TagStore snapshot = store;
    benchmark::DoNotOptimize(snapshot);
    const auto counts = quorin::store::merge_imported_tags(store, tagged, favourites, colour_of_name);
    const double elapsed = seconds_since(start);
    if (counts.files_touched != tagged.size()) std::abort();
    state.SetIterationTime(elapsed);
    total += elapsed;
  }
  quorin::bench::print_bench_line("tag_import_merge_10000_files", total * 1000 / state.iterations(), 16);
}
BENCHMARK(BM_TagImportMerge)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
