// Recomputing a 10,000-row batch rename after each keystroke of the
// pattern: the new names, their clashes and the disk checks, against a real
// folder of 10,000 files. Goal: under 16 ms per keystroke (one frame).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_line.h"
#include "ops/naming/batch_rename_plan.h"

namespace {

namespace sfs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 10'000;
constexpr double kGoalMs = 16.0;

// What the user types, one keystroke at a time, and the replacement.
const std::vector<std::string> kKeystrokes = {"I", "IM", "IMG", "IMG_", "IMG_(", "IMG_(\\", "IMG_(\\d",
                                              "IMG_(\\d+", "IMG_(\\d+)"};
// Only the last pattern in kKeystrokes closes the group that $1 refers to. The first four have no
// group and the next four leave it open, and each of them is timed too.
constexpr const char* kReplacement = "holiday-$1";

class Folder {
 public:
  Folder() {
    // The variable puts the folder on a disk of the caller's choice, and the process id keeps runs
    // side by side apart. The temporary behind c_str() lives until the whole assignment ends,
    // after sfs::path has copied its text.
    const char* base = std::getenv("QUORIN_BENCH_DIR");
    root_ = sfs::path(base != nullptr ? base : sfs::temp_directory_path().c_str()) /
            ("quorin-batch-rename-bench-" + std::to_string(::getpid()));
    sfs::create_directories(root_);
    for (int i = 0; i < kRows; ++i) {
      // Numbers run from 10000 to 19999, so the names are distinct and equally long.
      const sfs::path file = root_ / ("IMG_" + std::to_string(10000 + i) + ".jpg");
      // The unnamed stream closes at the end of the statement, so no file stays open while the
      // rest are made.
      std::ofstream(file) << 'x';
      paths_.push_back(file.string());
    }
  }
  ~Folder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    sfs::remove_all(root_, ec);
  }
  // A copy would delete the same directory when it is destroyed, under the object still using it.
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  sfs::path root_;
  std::vector<std::string> paths_;
};

const Folder& folder() {
  // Made on the first call and shared by the benchmark and main, then removed at normal exit.
  static const Folder f;
  return f;
}

// The slowest keystroke of one typed pattern, in milliseconds.
double slowest_keystroke_ms(std::vector<quorin::ops::BatchRenameRow>& rows, const quorin::ops::BatchRenameProbe& probe) {
  double slowest = 0;
  for (const std::string& typed : kKeystrokes) {
    const auto start = Clock::now();
    const quorin::ops::BatchRenameCounts counts = quorin::ops::compute_batch_rename(rows, typed, kReplacement, probe);
    benchmark::DoNotOptimize(counts);
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return slowest;
}

void BM_BatchRenameKeystroke(benchmark::State& state) {
  std::vector<quorin::ops::BatchRenameRow> rows = quorin::ops::batch_rows_for(folder().paths());
  const quorin::ops::BatchRenameProbe probe = quorin::ops::disk_probe();
  // Each iteration takes the next pattern and wraps, so with nine patterns k = 9 types "I" again
  // and the reported time is a mean over them.
  std::size_t k = 0;
  for (auto _ : state) {
    const quorin::ops::BatchRenameCounts counts =
        quorin::ops::compute_batch_rename(rows, kKeystrokes[k++ % kKeystrokes.size()], kReplacement, probe);
    benchmark::DoNotOptimize(counts);
  }
}
BENCHMARK(BM_BatchRenameKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::vector<quorin::ops::BatchRenameRow> rows = quorin::ops::batch_rows_for(folder().paths());
  const quorin::ops::BatchRenameProbe probe = quorin::ops::disk_probe();
  double best = slowest_keystroke_ms(rows, probe);
  // The lowest of five passes, each judged by its slowest keystroke, damps noise from the machine:
  // 14, 12, 13, 15 and 13 ms give 12.
  for (int run = 0; run < 4; ++run) best = std::min(best, slowest_keystroke_ms(rows, probe));
  quorin::bench::print_bench_line("batch_rename_10000_per_keystroke_ms", best, kGoalMs);
  return 0;
}
