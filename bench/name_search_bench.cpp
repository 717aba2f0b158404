// The folder walk of the name search against `find -name` with the same
// pattern over 300,000 generated files; prints their time ratio (goal: at
// most 1.0). Both read the whole tree: fewer names match than the limit.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <algorithm>
#include <memory>

#include "bench_line.h"
#include "base/worker_pool.h"
#include "fs/search/search_walk.h"
#include "platform/process/process.h"

namespace {

namespace stdfs = std::filesystem;
using namespace quorin;

constexpr int kTop = 30;
constexpr int kMiddle = 20;
constexpr int kFiles = 500;  // 30 × 20 × 500 = 300,000

// Builds the tree that both searches read: 600 leaf folders of 500 files each, with the files only
// in the "mid" level.
void generate(const stdfs::path& root) {
  for (int a = 0; a < kTop; ++a) {
    for (int b = 0; b < kMiddle; ++b) {
      const stdfs::path folder = root / ("top" + std::to_string(a)) / ("mid" + std::to_string(b));
      stdfs::create_directories(folder);
      for (int i = 0; i < kFiles; ++i) {
        // File 0 gets the needle name in every fourth middle folder: b = 0, 4, 8, 12 and 16, so 5
        // per top folder and 30 × 5 = 150 matches in all, well under the limit of 500.
        const bool needle = i == 0 && b % 4 == 0;
        // The unnamed stream creates an empty file and closes it at the end of the statement, so
        // open descriptors do not pile up over the 300,000 files.
        std::ofstream(folder / ((needle ? "needle-" : "item-") + std::to_string(i) + ".dat"));
      }
    }
  }
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each call makes its own channel, cancel flag and hit counter, so a count left by one round
// cannot use up the limit of the next. The earlier value of hits is overwritten.
double time_walk(const stdfs::path& root, std::size_t& hits) {
  auto channel = base::make_channel<quorin::fs::SearchMessage>();
  const quorin::fs::WalkContext context{
      .sink = quorin::fs::HitSink{channel, 1},
      .limit = 500,
      .matcher = std::make_shared<quorin::fs::CompiledFilter>(
          quorin::fs::compile_filter("needle*", quorin::fs::SearchMode::Wildcard)),
      .cancel = std::make_shared<std::atomic<bool>>(false),
      .hits = std::make_shared<std::atomic<std::size_t>>(0),
      .visibility_mode = 0,
      .hide_rules = nullptr,
      .pool = &base::search_pool()};
  const auto start = std::chrono::steady_clock::now();
  quorin::fs::search_walk(root.string(), 0, context);
  // The clock is read before the channel is drained, which keeps the counting of messages out of
  // the walk's time.
  const double took = seconds_since(start);
  hits = 0;
  while (channel->try_recv()) ++hits;
  return took;
}

// The time covers starting the process and waiting for its exit status, while the walk runs inside
// this process.
double time_find(const stdfs::path& root) {
  const auto start = std::chrono::steady_clock::now();
  const auto status = platform::run_process("find", {root.string(), "-name", "needle*"});
  if (!status || *status != 0) std::fprintf(stderr, "find failed\n");
  return seconds_since(start);
}

}  // namespace

int main() {
  const stdfs::path root = stdfs::temp_directory_path() / ("quorin-search-bench-" + std::to_string(::getpid()));
  generate(root);
  std::size_t hits = 0;
  time_walk(root, hits);  // warm the caches for both
  // Start values far above a real run, so the first round replaces them. Each side keeps its
  // fastest of three alternating rounds, which drops rounds slowed by other load.
  double walk = 1e9;
  double find = 1e9;
  for (int round = 0; round < 3; ++round) {
    walk = std::min(walk, time_walk(root, hits));
    find = std::min(find, time_find(root));
  }
  stdfs::remove_all(root);
  std::printf("name search walk: %.3f s, %zu hits; find -name: %.3f s; ratio %.2f (goal <= 1.0)\n", walk, hits, find,
              walk / find);
  quorin::bench::print_bench_ratio_line("name_search_walk_vs_find_s", walk, find, 1.0);
  return 0;
}
