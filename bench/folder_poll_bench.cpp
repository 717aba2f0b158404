// The poller's fingerprint scan of a folder of 100,000 entries beside
// `ls -f` of the same folder (one directory read, no sorting). The ratio of
// their times is printed after the run. Goal: at most 1.5. Run from a
// release build.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "bench_line.h"
#include "base/fatal.h"
#include "fs/listing/hidden_rules.h"
#include "fs/watch/listing_fingerprint.h"

namespace {

using namespace quorin;

// Times a fingerprint scan and an `ls -f` run over one shared folder and compares their mean
// times. The first benchmark to ask for the folder builds it, outside its timed loop, and normal
// process exit removes it. Each benchmark leaves its mean nanoseconds per run in a global, which
// main reads once the run is over, so a benchmark that was filtered out leaves a 0 there.
constexpr int kEntries = 100'000;

struct BigFolder {
  BigFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "quorin-poll-bench-XXXXXX").string();
    // mkdtemp overwrites the X's of path in place, so path is the real folder name from here on.
    if (::mkdtemp(path.data()) == nullptr) base::fatal("no temp folder");
    folder = path;
    for (int i = 0; i < kEntries; ++i) {
      // Padding to six digits gives every file a name of the same length, from "file 000000.txt"
      // to "file 099999.txt".
      const std::string name = fmt::format("{}/file {:06}.txt", path, i);
      const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd < 0) base::fatal("cannot create a bench file");
      ::close(fd);
    }
    for (int i = 0; i < 100; ++i) std::filesystem::create_directory(folder / fmt::format("sub {}", i));
  }
  ~BigFolder() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

const BigFolder& big_folder() {
  static const BigFolder folder;
  return folder;
}

// The library may call a benchmark function several times while it settles on an iteration count;
// each call overwrites the value, so the last call's mean is the one compared.
double g_scan_ns = 0;
double g_ls_ns = 0;

void BM_PollerScan(benchmark::State& state) {
  const std::string path = big_folder().folder.string();
  const fs::HiddenRules rules{};
  std::chrono::nanoseconds total{0};
  std::int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(fs::scan_folder_fingerprint(path, rules));
    total += std::chrono::steady_clock::now() - start;
    ++runs;
  }
  g_scan_ns = static_cast<double>(total.count()) / static_cast<double>(runs);
}
BENCHMARK(BM_PollerScan)->Unit(benchmark::kMillisecond);

void BM_LsF(benchmark::State& state) {
  // The quotes keep a temp path with spaces in one piece for the shell. The measured time includes
  // starting the shell and ls, not just reading the folder.
  const std::string command = fmt::format("ls -f '{}' > /dev/null", big_folder().folder.string());
  std::chrono::nanoseconds total{0};
  std::int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("ls failed");
    total += std::chrono::steady_clock::now() - start;
    ++runs;
  }
  g_ls_ns = static_cast<double>(total.count()) / static_cast<double>(runs);
}
BENCHMARK(BM_LsF)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Without a listing time there is nothing to divide by, so the ratio is left out.
  if (g_ls_ns > 0) std::printf("poller scan / ls -f: %.2f (goal at most 1.5)\n", g_scan_ns / g_ls_ns);
  quorin::bench::print_bench_ratio_line("folder_poll_scan_vs_ls_f_ms", g_scan_ns / 1e6, g_ls_ns / 1e6, 1.5);
  return 0;
}
