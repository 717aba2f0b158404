// How long it takes to sort and group the rows of a folder of 100,000
// entries, by name and by size, as a tab does after every change of sort or
// grouping. Reported as time per sort.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "fs/tabs/file_tab.h"
#include "fs/rows/natural_compare.h"
#include "fs/rows/view_rows.h"

namespace {

constexpr std::size_t kEntryCount = 100'000;
constexpr std::size_t kHeaderClickCount = 500'000;

// A reproducible folder: numbered camera files, documents and folders with
// mixed case, digits in the middle and a few Chinese names, sizes spread
// over every size group and dates over a year.
quorin::fs::FileTab generated_tab(std::size_t count = kEntryCount) {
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
  for (std::size_t i = 0; i < count; ++i) {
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

// The best of a few runs, in milliseconds.
template <class Work>
double best_ms(Work&& work) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// One table row, and one line for scripts: `BENCH <work> ours=… anchor=…`.
void print_goal(const char* work, const char* slug, double ours, double anchor, const char* goal, bool met) {
  std::printf("%-40s %8.1fms %8.1fms %6.2f %-8s %s\n", work, ours, anchor, ours / anchor, goal, met ? "yes" : "no");
  std::printf("BENCH %s ours=%.1f anchor=%.1f ratio=%.2f goal=%s met=%s\n", slug, ours, anchor, ours / anchor, goal,
              met ? "yes" : "no");
}

// The tab's sorts against the same comparison over bare keys: names by the
// natural comparison alone, sizes as (size, index) pairs.
void print_goal_table() {
  using quorin::fs::SortKey;
  quorin::fs::FileTab tab = generated_tab();
  std::printf("%-40s %10s %10s %6s %-8s %s\n", "work", "ours", "anchor", "ratio", "goal", "met");

  std::vector<std::size_t> bare(kEntryCount);
  const double name_anchor = best_ms([&] {
    std::iota(bare.begin(), bare.end(), std::size_t{0});
    std::ranges::stable_sort(bare, [&](std::size_t a, std::size_t b) {
      return quorin::fs::natural_compare(tab.sort_names[a], tab.sort_names[b]) < 0;
    });
  });
  tab.sort_key = SortKey::Name;
  const double by_name = best_ms([&] {
    tab.sort_ascending = !tab.sort_ascending;  // a header click: never the order already there
    quorin::fs::rebuild_view(tab);
  });
  print_goal("sort 100,000 by name", "sort_100000_by_name", by_name, name_anchor, "<=40ms", by_name <= 40.0);

  std::vector<std::pair<std::uint64_t, std::uint32_t>> pairs(kEntryCount);
  const double size_anchor = best_ms([&] {
    for (std::uint32_t i = 0; i < kEntryCount; ++i) pairs[i] = {tab.entries[i].size, i};
    std::ranges::sort(pairs);
  });
  tab.sort_key = SortKey::Size;
  const double by_size = best_ms([&] {
    tab.sort_ascending = !tab.sort_ascending;
    quorin::fs::rebuild_view(tab);
  });
  print_goal("sort 100,000 by size", "sort_100000_by_size", by_size, size_anchor, "<=10ms", by_size <= 10.0);

  quorin::fs::FileTab big = generated_tab(kHeaderClickCount);
  std::vector<std::size_t> big_bare(kHeaderClickCount);
  const double click_anchor = best_ms([&] {
    std::iota(big_bare.begin(), big_bare.end(), std::size_t{0});
    std::ranges::stable_sort(big_bare, [&](std::size_t a, std::size_t b) {
      return quorin::fs::natural_compare(big.sort_names[a], big.sort_names[b]) < 0;
    });
  });
  big.sort_key = SortKey::Name;
  const double click = best_ms([&] {
    big.sort_ascending = !big.sort_ascending;
    quorin::fs::rebuild_view(big);
  });
  print_goal("header click at 500,000 (by name)", "header_click_500000_by_name", click, click_anchor, "<=150ms", click <= 150.0);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  print_goal_table();
  return 0;
}
