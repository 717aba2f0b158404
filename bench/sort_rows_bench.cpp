// How long it takes to sort and group the rows of a folder of 100,000
// entries, by name and by size, as a tab does after every change of sort or
// grouping. Reported as time per sort.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fs/tabs/file_tab.h"
#include "fs/rows/view_rows.h"

namespace {

constexpr std::size_t kEntryCount = 100'000;

// A reproducible folder: numbered camera files, documents and folders with
// mixed case, digits in the middle and a few Chinese names, sizes spread
// over every size group and dates over a year.
quorin::fs::FileTab generated_tab() {
  quorin::fs::FileTab tab;
  tab.location = "/bench";
  std::uint64_t seed = 88172645463325252ULL;
  const auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  const char* stems[] = {"IMG_", "Report ", "notes-", "Backup", "文档", "draft_v", "Photo ", "data"};
  const char* exts[] = {".jpg", ".pdf", ".txt", "", ".tar.gz", ".md", ".PNG", ".csv"};
  auto& children = tab.children[tab.location];
  for (std::size_t i = 0; i < kEntryCount; ++i) {
    const std::uint64_t r = next();
    quorin::fs::DirEntry e;
    e.is_folder = r % 10 == 0;
    e.name = std::string(stems[r % 8]) + std::to_string(next() % 100'000) + (e.is_folder ? "" : exts[(r >> 8) % 8]);
    e.path = tab.location + "/" + e.name;
    e.kind_text = e.is_folder ? "Folder" : "File";
    e.size = e.is_folder ? 0 : next() % (std::uint64_t{1} << (r >> 16) % 34);
    e.modified = quorin::fs::FileTime{1'700'000'000 + static_cast<std::int64_t>(next() % 31'536'000), 0};
    e.count_state = e.is_folder ? quorin::fs::kCountPending : quorin::fs::kNothingToCount;
    std::string lower = e.name;
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    tab.sort_names.push_back(std::move(lower));
    tab.entries.push_back(std::move(e));
    children.push_back(i);
  }
  return tab;
}

void sort_and_group(benchmark::State& state, quorin::fs::SortKey key, quorin::fs::GroupBy group_by) {
  quorin::fs::FileTab tab = generated_tab();
  tab.sort_key = key;
  tab.group_by = group_by;
  for (auto _ : state) {
    quorin::fs::rebuild_view(tab);
    benchmark::DoNotOptimize(tab.rows.data());
  }
  state.counters["entries"] = static_cast<double>(kEntryCount);
}

void BM_SortByName(benchmark::State& state) {
  sort_and_group(state, quorin::fs::SortKey::Name, quorin::fs::GroupBy::None);
}
void BM_SortByNameGroupByInitial(benchmark::State& state) {
  sort_and_group(state, quorin::fs::SortKey::Name, quorin::fs::GroupBy::Initial);
}
void BM_SortBySize(benchmark::State& state) {
  sort_and_group(state, quorin::fs::SortKey::Size, quorin::fs::GroupBy::None);
}
void BM_SortBySizeGroupBySize(benchmark::State& state) {
  sort_and_group(state, quorin::fs::SortKey::Size, quorin::fs::GroupBy::Size);
}
void BM_SortByNameGroupByModified(benchmark::State& state) {
  sort_and_group(state, quorin::fs::SortKey::Name, quorin::fs::GroupBy::Modified);
}

BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByNameGroupByInitial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBySizeGroupBySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByNameGroupByModified)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
