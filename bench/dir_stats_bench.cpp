// The folder-statistics cache at the size of a long session: 100,000 walked
// folders. How long the exit takes to write dirstats.ini from it (copy under
// the lock, choose the 8192 newest, sort by path, format, atomic write) and
// how long start-up takes to read that file back into an empty cache.
// Goal: each under 100 ms, well inside the 5 s exit watchdog. Reported per
// operation in ms; run from a release build.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench_goals.h"
#include "base/fatal.h"
#include "store/app_data.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/dirstats/dirstats_ini.h"

namespace {

using namespace quorin;

constexpr int kFolders = 100'000;

// Folders of a deep home tree, stored over a day in shuffled order, with
// modification times in nanoseconds like real ones.
std::vector<store::DirStatsRecord> walked_folders() {
  std::vector<store::DirStatsRecord> records;
  records.reserve(kFolders);
  for (int i = 0; i < kFolders; ++i) {
    const std::int64_t shuffled = (static_cast<std::int64_t>(i) * 7919) % kFolders;
    records.push_back({
        .stats = {.path = fmt::format("/home/user/projects/p{}/src/module {}/folder{}", i % 300, i % 37, i),
                  .folders = static_cast<std::uint64_t>(i % 50),
                  .files = static_cast<std::uint64_t>(i % 5000),
                  .size = static_cast<std::uint64_t>(i) * 40'961,
                  .complete = true,
                  .modified = base::FileTime{1'650'000'000 + i, static_cast<std::uint32_t>(i * 13'457 % 1'000'000'000)}},
        .stored = {.seconds = 1'700'000'000 + shuffled, .nanoseconds = 0},
    });
  }
  return records;
}

struct DataFolder {
  DataFolder() {
    std::string home = (std::filesystem::temp_directory_path() / "quorin-dirstats-bench-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) base::fatal("no temp folder");
    folder = home;
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    if (!store::ensure_app_data_dir()) base::fatal("no data folder");
  }
  ~DataFolder() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

void BM_WriteDirStats(benchmark::State& state) {
  DataFolder data;
  store::reset_dir_stats_cache_for_tests();
  store::insert_absent_dir_stats(walked_folders());
  for (auto _ : state) {
    if (!store::write_dir_stats()) state.SkipWithError("dirstats.ini not written");
  }
  state.counters["cached"] = static_cast<double>(store::dir_stats_count());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(data.folder / "quorin/dirstats.ini"));
  store::reset_dir_stats_cache_for_tests();
}
BENCHMARK(BM_WriteDirStats)->Unit(benchmark::kMillisecond);

void BM_ReadDirStats(benchmark::State& state) {
  DataFolder data;
  store::reset_dir_stats_cache_for_tests();
  store::insert_absent_dir_stats(walked_folders());
  if (!store::write_dir_stats()) base::fatal("dirstats.ini not written");
  for (auto _ : state) {
    state.PauseTiming();  // start-up reads into an empty cache
    store::reset_dir_stats_cache_for_tests();
    state.ResumeTiming();
    store::read_dir_stats();
  }
  state.counters["loaded"] = static_cast<double>(store::dir_stats_count());
  store::reset_dir_stats_cache_for_tests();
}
BENCHMARK(BM_ReadDirStats)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "dir_stats_write_ms", .benchmark = "BM_WriteDirStats", .at_most = 100},
      {.work = "dir_stats_read_ms", .benchmark = "BM_ReadDirStats", .at_most = 100},
  });
}
