// How long listing the merged Trash takes with 10,000 items in the home
// Trash, each with its record, as a tab does when it opens the Trash (goal:
// under 100 ms). Reported as time per listing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_goals.h"
#include "fs/listing/listing_services.h"
#include "fs/places/merged_trash.h"

namespace {

// Both the number of items written and the number each listing must return.
constexpr int kItemCount = 10'000;

// Lays out a trash folder on disk: the item goes in "files" and its record in "info" under the
// full item name plus ".trashinfo", so "item 3.txt" pairs with "item 3.txt.trashinfo".
class TrashFixture {
 public:
  TrashFixture() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorin-trash-bench-XXXXXX").string();
    root_ = ::mkdtemp(tmpl.data());
    std::filesystem::create_directories(root_ / "files");
    std::filesystem::create_directories(root_ / "info");
    for (int i = 0; i < kItemCount; ++i) {
      const std::string name = "item " + std::to_string(i) + (i % 3 == 0 ? ".txt" : ".jpg");
      std::ofstream(root_ / "files" / name) << "x";
      // Even-numbered items get an original folder written as "a%20b", the percent-encoded form of
      // "a b", so half of the paths hold an escape to decode.
      std::ofstream(root_ / "info" / (name + ".trashinfo"))
          << "[Trash Info]\nPath=/home/u/Documents/" << (i % 2 == 0 ? "a%20b/" : "") << name
          << "\nDeletionDate=2024-03-07T09:05:33\n";
    }
  }
  ~TrashFixture() { std::filesystem::remove_all(root_); }
  // The home folder is the only source and the volume list is empty, so the expected count is
  // exactly kItemCount.
  quorin::fs::TrashSources sources() const {
    return {.home = quorin::platform::TrashFolder{.root = root_, .relative_to = std::nullopt}, .volumes = {}};
  }

 private:
  std::filesystem::path root_;
};

void ListMergedTrash(benchmark::State& state) {
  const TrashFixture fixture;
  const auto sources = fixture.sources();
  for (auto _ : state) {
    // The entries live inside the loop body, so each iteration lists the folder afresh, and
    // freeing the result counts towards the time too.
    auto entries = quorin::fs::list_merged_trash(sources, quorin::fs::default_listing_services());
    if (entries.size() != kItemCount) state.SkipWithError("wrong item count");
    benchmark::DoNotOptimize(entries);
  }
}
BENCHMARK(ListMergedTrash)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "merged_trash_list_10000_ms", .benchmark = "ListMergedTrash", .at_most = 100},
  });
}
