// How fast a paste copies: one file of 1 GiB, and a tree of 20,000 small
// files in 100 folders. Each run also times `cp -r` of the same source into
// the same kind of fresh folder (the anchor), with `sync` before every timed
// copy so neither pays for the other's write-back, the two taking turns at
// going first, and reports cp's time divided by ours as `vs_cp` (above 1:
// faster than cp) and one line per case (bench_line.h) with our time over
// cp's (goal: at most 1.0). The trees live under $QUORIN_BENCH_DIR, else the system temp
// folder, and are removed at the end.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ops/jobs/file_job_list.h"
#include "bench_line.h"
#include "ops/transfer/transfer_batch.h"
#include "time_in_turns.h"

namespace {

namespace sfs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kBigSize = 1ull << 30;
constexpr int kSmallFolders = 100;
constexpr int kSmallFiles = 20'000;

void write_file(const sfs::path& path, std::uint64_t size, char fill) {
  std::ofstream out(path, std::ios::binary);
  const std::string block(1 << 20, fill);
  for (std::uint64_t left = size; left > 0;) {
    const std::uint64_t piece = std::min<std::uint64_t>(left, block.size());
    out.write(block.data(), static_cast<std::streamsize>(piece));
    left -= piece;
  }
}

// The source trees, made once per run.
class Trees {
 public:
  Trees() {
    const char* base = std::getenv("QUORIN_BENCH_DIR");
    root_ = sfs::path(base != nullptr ? base : sfs::temp_directory_path().c_str()) /
            ("quorin-copy-bench-" + std::to_string(::getpid()));
    sfs::create_directories(root_ / "src/small");
    write_file(big(), kBigSize, 'b');
    for (int i = 0; i < kSmallFiles; ++i) {
      const sfs::path folder = small() / ("d" + std::to_string(i % kSmallFolders));
      if (i < kSmallFolders) sfs::create_directory(folder);
      write_file(folder / ("f" + std::to_string(i) + ".txt"), 512 + (i * 37) % 7680, 's');
    }
  }
  ~Trees() {
    std::error_code ignored;
    sfs::remove_all(root_, ignored);
  }
  sfs::path big() const { return root_ / "src/big.bin"; }
  sfs::path small() const { return root_ / "src/small"; }
  sfs::path fresh(const std::string& name) const {
    const sfs::path folder = root_ / name;
    sfs::remove_all(folder);
    sfs::create_directory(folder);
    return folder;
  }
  void drop(const std::string& name) const { sfs::remove_all(root_ / name); }

 private:
  sfs::path root_;
};

const Trees& trees() {
  static const Trees value;
  return value;
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double time_ours(const sfs::path& item, const sfs::path& destination) {
  std::vector<std::byte> buffer(1 << 20);
  const auto job = quorin::ops::begin_file_job(quorin::ops::FileJobKind::Copy, "bench", "bench", 1);
  quorin::ops::TransferContext context(*job, 0);
  const sfs::path items[] = {item};
  const auto start = Clock::now();
  const auto outcome = quorin::ops::transfer_items(context, items, destination, buffer);
  const double elapsed = seconds_since(start);
  if (outcome.succeeded != 1) std::abort();
  job->set_state_unless_finished(quorin::ops::FileJobState::Done);
  quorin::ops::dismiss_file_job(job->id);
  return elapsed;
}

double time_cp(const sfs::path& item, const sfs::path& destination) {
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::execlp("cp", "cp", "-r", "--", item.c_str(), destination.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return seconds_since(start);
}

void run_copies(benchmark::State& state, const char* work, const sfs::path& item, std::uint64_t bytes,
                std::uint64_t files) {
  double ours_total = 0;
  double cp_total = 0;
  bool ours_first = true;
  for (auto _ : state) {
    const auto timed = [&](const char* name, auto copy) {
      const sfs::path folder = trees().fresh(name);
      ::sync();
      const double elapsed = copy(item, folder);
      trees().drop(name);
      return elapsed;
    };
    const auto [ours, cp] = quorin::bench::time_in_turns(
        ours_first, [&] { return timed("ours", time_ours); }, [&] { return timed("cp", time_cp); });
    state.SetIterationTime(ours);
    ours_total += ours;
    cp_total += cp;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
  state.counters["files_per_s"] =
      benchmark::Counter(static_cast<double>(files * state.iterations()) / ours_total);
  state.counters["vs_cp"] = benchmark::Counter(cp_total / ours_total);
  const double runs = static_cast<double>(state.iterations());
  quorin::bench::print_bench_ratio_line(work, ours_total * 1000 / runs, cp_total * 1000 / runs, 1.0);
}

void BM_CopyOneBigFile(benchmark::State& state) { run_copies(state, "copy_one_1GiB_file", trees().big(), kBigSize, 1); }

void BM_CopySmallFiles(benchmark::State& state) {
  std::uint64_t bytes = 0;
  for (int i = 0; i < kSmallFiles; ++i) bytes += 512 + (i * 37) % 7680;
  run_copies(state, "copy_20000_small_files", trees().small(), bytes, kSmallFiles);
}

BENCHMARK(BM_CopyOneBigFile)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopySmallFiles)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
