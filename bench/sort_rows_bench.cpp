// How long it takes to sort and group the rows of a folder of 100,000
// entries, by name and by size, as a tab does after every change of sort or
// grouping. Reported as time per sort; the goal table sorts 100,000 and
// 500,000 entries cold and warm beside std::sort of the same keys.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "fs/tabs/file_tab.h"
#include "fs/rows/natural_compare.h"
#include "fs/rows/sort_key_store.h"
#include "fs/rows/view_rows.h"
#include "bench_line.h"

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

// The best of a few runs of `work`, in milliseconds, each after an untimed
// `setup`.
template <class Setup, class Work>
double best_ms(Setup&& setup, Work&& work) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    setup();
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// One table row, and one line for scripts: `BENCH <work> ours=… anchor=…`.
void print_goal(const std::string& slug, double ours, double anchor, double goal_ratio) {
  std::printf("%-34s %8.1fms %8.1fms %6.2f\n", slug.c_str(), ours, anchor, ours / anchor);
  quorin::bench::print_bench_ratio_line(slug, ours, anchor, goal_ratio);
}

// The tab's sorts, cold (nothing of the names kept: keys and their order
// made in the sort) and warm (a header click once a sort kept them),
// against std::sort of the same keys made beforehand: (name key, index)
// pairs by name, (folders first, size, name key, index) by size.
void print_goal_table() {
  using quorin::fs::SortKey;
  std::printf("%-34s %10s %10s %6s\n", "work", "ours", "anchor", "ratio");
  for (const std::size_t count : {kEntryCount, kHeaderClickCount}) {
    quorin::fs::FileTab tab = generated_tab(count);
    quorin::fs::SortKeyStore keys;
    std::vector<std::pair<std::string_view, std::uint32_t>> by_name(count);
    std::vector<std::pair<std::string_view, std::uint32_t>> name_pairs(count);
    for (std::uint32_t i = 0; i < count; ++i) keys.add(tab.sort_names[i], quorin::fs::append_natural_key);
    for (std::uint32_t i = 0; i < count; ++i) name_pairs[i] = {keys.key(i), i};
    const double name_anchor = best_ms([&] { by_name = name_pairs; }, [&] { std::sort(by_name.begin(), by_name.end()); });
    // A tab sorting by size keeps folders first and orders equal sizes by
    // name: the same keys, the name's made beforehand.
    std::vector<std::tuple<bool, std::uint64_t, std::string_view, std::uint32_t>> by_size(count);
    const double size_anchor = best_ms(
        [&] {
          for (std::uint32_t i = 0; i < count; ++i) {
            by_size[i] = {!tab.entries[i].is_folder, tab.entries[i].size, keys.key(i), i};
          }
        },
        [&] { std::sort(by_size.begin(), by_size.end()); });

    const std::string n = std::to_string(count);
    for (const auto& [key, name, anchor] : {std::tuple{SortKey::Name, "name", name_anchor},
                                             std::tuple{SortKey::Size, "size", size_anchor}}) {
      tab.sort_key = key;
      const double cold = best_ms(
          [&] {
            tab.sort_keys.clear();
            tab.sort_ascending = true;
          },
          [&] { quorin::fs::rebuild_view(tab); });
      // A header click: never the order already there.
      const double warm = best_ms([&] { tab.sort_ascending = !tab.sort_ascending; },
                                  [&] { quorin::fs::rebuild_view(tab); });
      print_goal("sort_" + n + "_by_" + name + "_cold", cold, anchor, 1.0);
      print_goal("sort_" + n + "_by_" + name + "_warm", warm, anchor, 1.0);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  print_goal_table();
  return 0;
}
