// How long the icons view takes to arrange 100,000 items as justified rows,
// masonry and mosaic (goal: under 30 ms each, paid once per change of
// rows, width or icon size), and how long single questions to the list and
// grid layouts take (goal: under 1 µs each: painting, hit-testing and
// keyboard moves ask them many times a frame). Reported as time per
// arrangement and per query.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_goals.h"
#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/tab.h"
#include "store/settings/view_levels.h"

namespace {

namespace fs = quorin::fs;
namespace ui = quorin::ui;

// Times the arranging of a large generated tab, and single questions put to finished list and grid
// layouts. Tabs and probe positions come from a generator with a fixed seed, so each run of the
// program works on the same data. The arrange benchmarks build a layout in every iteration, while
// the query benchmarks build theirs before the timed loop and then cycle through prepared probes.
// main rebuilds the registered benchmark names from parts to attach a goal to each, so names there
// and here must stay in step.
constexpr std::size_t kItemCount = 100'000;
constexpr float kWidth = 1600.0F;
constexpr std::size_t kQueries = 4096;

// A xorshift generator: each call scrambles the state with three shifts and returns it. The seed
// must not be 0, because shifting and xoring 0 gives 0 forever. Each user makes its own instance
// and so starts the same sequence again.
struct Random {
  std::uint64_t seed = 88172645463325252ULL;
  std::uint64_t next() {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  }
};

// Items with pictures of mixed proportions (a tenth without), optionally in
// 26 groups of uneven size, shown at the 100 px icon level.
ui::Tab generated_tab(std::uint8_t variant, bool grouped) {
  ui::Tab tab;
  tab.location = "/bench";
  Random random;
  // Width and height are drawn separately, so shapes range from very tall, 120 by 4000, to very
  // wide, 4000 by 120. A drawn 0 leaves that side without a size.
  const std::uint16_t sides[] = {0, 120, 240, 320, 480, 640, 900, 1200, 1600, 4000};
  for (std::size_t i = 0; i < kItemCount; ++i) {
    fs::DirEntry entry;
    entry.image_width = sides[random.next() % 10];
    entry.image_height = sides[random.next() % 10];
    tab.entries.push_back(entry);
    // Row i shows entry i, in grouped tabs too, since the groups below are just consecutive
    // stretches of rows.
    tab.rows.push_back(fs::ViewRow{.match_positions = {}, .entry = static_cast<std::uint32_t>(i), .depth = 0, .score = 0});
  }
  if (grouped) {
    std::uint32_t first = 0;
    for (std::uint8_t g = 0; g < 26 && first < kItemCount; ++g) {
      // Each group takes 1 to 7000 rows, cut down to what is left, and the 26th takes the whole
      // rest, so the groups cover all rows without gap or overlap. With first at 98,000 and a draw
      // of 5000, the group gets 2000 rows and the loop ends there.
      const auto count = g == 25 ? static_cast<std::uint32_t>(kItemCount) - first
                                 : static_cast<std::uint32_t>(std::min<std::uint64_t>(random.next() % 7000 + 1, kItemCount - first));
      tab.groups.push_back(fs::RowGroup{fs::GroupKey::initial_of(U'A' + g), first, count, count, false});
      first += count;
    }
  }
  tab.view_mode = fs::ViewMode::Icons;
  tab.view_variant = variant;
  const auto levels = quorin::store::icon_view_levels();
  // The shown level is an index into the list of levels, kept as a float, not a size in pixels.
  tab.shown_icon_level = static_cast<float>(quorin::store::nearest_level_index(levels, 100));
  tab.layout_generation = 1;
  return tab;
}

void arrange(benchmark::State& state, std::uint8_t variant, bool grouped) {
  const ui::Tab tab = generated_tab(variant, grouped);
  for (auto _ : state) {
    // The result is never handed to remember_arrangement, unlike in grid_queries, so no iteration
    // leaves its arrangement in the tab for the next.
    const ui::GridLayout layout = ui::grid_layout(tab, kWidth);
    benchmark::DoNotOptimize(layout.arrangement.get());
  }
  state.counters["items"] = static_cast<double>(kItemCount);
}

void BM_ArrangeJustified(benchmark::State& state) { arrange(state, ui::kJustifiedVariant, false); }
void BM_ArrangeJustifiedGrouped(benchmark::State& state) { arrange(state, ui::kJustifiedVariant, true); }
void BM_ArrangeMasonry(benchmark::State& state) { arrange(state, ui::kMasonryVariant, false); }
void BM_ArrangeMasonryGrouped(benchmark::State& state) { arrange(state, ui::kMasonryVariant, true); }
void BM_ArrangeMosaic(benchmark::State& state) { arrange(state, ui::kMosaicVariant, false); }
void BM_ArrangeMosaicGrouped(benchmark::State& state) { arrange(state, ui::kMosaicVariant, true); }

// The unit matters to main: its limit of 30 for these benchmarks is meant in milliseconds.
BENCHMARK(BM_ArrangeJustified)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeJustifiedGrouped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeMasonry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeMasonryGrouped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeMosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeMosaicGrouped)->Unit(benchmark::kMillisecond);

// Random item indices and y positions over the whole content.
struct Probes {
  std::vector<std::size_t> items;
  std::vector<float> ys;
  Probes(std::size_t count, float height) {
    Random random;
    for (std::size_t i = 0; i < kQueries; ++i) {
      // The remainder keeps the index below count, which must not be 0.
      items.push_back(random.next() % count);
      // Picks a whole number of millionths of the height, so y starts at 0 and stays within the
      // content: a remainder of 250,000 with a height of 2,000,000 gives 500,000.
      ys.push_back(static_cast<float>(random.next() % 1'000'000) / 1'000'000.0F * height);
    }
  }
};

// Runs one query per iteration over the probes; time per iteration is the
// time per query.
template <typename Query>
void queries(benchmark::State& state, const Probes& probes, Query query) {
  // Every query is given both an item and a y and ignores the one it has no use for, which lets
  // all questions share this loop.
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(query(probes.items[i], probes.ys[i]));
    // Goes back to probe 0 after 4095, since a run usually has far more iterations than there are
    // probes.
    i = (i + 1) % kQueries;
  }
}

// Built on the first call and then shared by the list benchmarks, which only read it.
const ui::Tab& grouped_list_tab() {
  static const ui::Tab tab = generated_tab(0, true);
  return tab;
}

void BM_ListHitTest(benchmark::State& state) {
  // The layout and the probes are made before the timed loop, so only the question itself is
  // measured; the other list benchmarks do the same.
  const ui::ListLayout list = ui::list_layout(grouped_list_tab(), 22.0F, 1.0F);
  const Probes probes(kItemCount, list.content_height());
  queries(state, probes, [&](std::size_t, float y) { return list.hit_test(y); });
}
void BM_ListVisibleRows(benchmark::State& state) {
  const ui::ListLayout list = ui::list_layout(grouped_list_tab(), 22.0F, 1.0F);
  const Probes probes(kItemCount, list.content_height());
  queries(state, probes, [&](std::size_t, float y) { return list.visible_rows(y, 900.0F); });
}
void BM_ListRowAfterOffset(benchmark::State& state) {
  const ui::ListLayout list = ui::list_layout(grouped_list_tab(), 22.0F, 1.0F);
  const Probes probes(kItemCount, list.content_height());
  queries(state, probes, [&](std::size_t row, float) { return list.row_after_offset(row, 880.0F); });
}
void BM_ListRowsBetween(benchmark::State& state) {
  const ui::ListLayout list = ui::list_layout(grouped_list_tab(), 22.0F, 1.0F);
  const Probes probes(kItemCount, list.content_height());
  // y can lie close to the end of the content, so some of these ranges reach past the last row.
  queries(state, probes, [&](std::size_t, float y) { return list.rows_between(y, y + 400.0F); });
}

// With no unit given, the library reports nanoseconds, which is what the limit of 1000 in main
// relies on.
BENCHMARK(BM_ListHitTest);
BENCHMARK(BM_ListVisibleRows);
BENCHMARK(BM_ListRowAfterOffset);
BENCHMARK(BM_ListRowsBetween);

// The grid questions of one arrangement, grouped, with its arrangement
// cached in the tab as the frame keeps it.
void grid_queries(benchmark::State& state, std::uint8_t variant, int question) {
  ui::Tab tab = generated_tab(variant, true);
  // The order counts: the first layout's arrangement is stored in the tab, and the grid that
  // answers the queries is made from the tab afterwards.
  ui::remember_arrangement(tab, ui::grid_layout(tab, kWidth));
  const ui::GridLayout grid = ui::grid_layout(tab, kWidth);
  const Probes probes(kItemCount, grid.total_height());
  // The question is chosen once, outside the timed loop, so the switch adds nothing to the time
  // per query.
  switch (question) {
    case 0:
      queries(state, probes, [&](std::size_t item, float) { return grid.item_origin(item); });
      break;
    case 1:
      queries(state, probes, [&](std::size_t, float y) { return grid.grid_visible_range(y, y + 900.0F); });
      break;
    default:
      // Mixes both directions: item 10 asks for a step of 1, item 11 for a step of -1.
      queries(state, probes, [&](std::size_t item, float) { return grid.move_in_grid(item, item % 2 == 0 ? 1 : -1); });
      break;
  }
}

// range(0) is the argument from DenseRange and selects the variant; the last number selects the
// case in grid_queries.
void BM_GridItemOrigin(benchmark::State& state) { grid_queries(state, static_cast<std::uint8_t>(state.range(0)), 0); }
void BM_GridVisibleRange(benchmark::State& state) { grid_queries(state, static_cast<std::uint8_t>(state.range(0)), 1); }
void BM_GridMove(benchmark::State& state) { grid_queries(state, static_cast<std::uint8_t>(state.range(0)), 2); }

// Variants: 0 uniform grid, 1 justified rows, 2 masonry, 3 mosaic.
BENCHMARK(BM_GridItemOrigin)->DenseRange(0, 3);
// DenseRange includes both ends, so this registers four runs, BM_GridVisibleRange/0 to
// BM_GridVisibleRange/3.
BENCHMARK(BM_GridVisibleRange)->DenseRange(0, 3);
BENCHMARK(BM_GridMove)->DenseRange(0, 3);

}  // namespace

int main(int argc, char** argv) {
  std::vector<quorin::bench::BenchGoal> goals;
  for (const char* name : {"Justified", "JustifiedGrouped", "Masonry", "MasonryGrouped", "Mosaic", "MosaicGrouped"}) {
    // "Mosaic" becomes the benchmark BM_ArrangeMosaic and the work name grid_arrange_Mosaic_ms.
    goals.push_back({.work = std::string("grid_arrange_") + name + "_ms", .benchmark = std::string("BM_Arrange") + name,
                     .at_most = 30});
  }
  for (const char* name : {"BM_ListHitTest", "BM_ListVisibleRows", "BM_ListRowAfterOffset", "BM_ListRowsBetween"}) {
    // Adding 3 to the pointer skips "BM_", so BM_ListHitTest is reported as ListHitTest_ns.
    goals.push_back({.work = std::string(name + 3) + "_ns", .benchmark = name, .at_most = 1000});
  }
  for (const char* name : {"BM_GridItemOrigin", "BM_GridVisibleRange", "BM_GridMove"}) {
    for (int layout = 0; layout <= 3; ++layout) {
      // Follows the library's way of naming runs with an argument, such as BM_GridMove/2 for
      // masonry.
      const std::string bench = std::string(name) + "/" + std::to_string(layout);
      goals.push_back({.work = std::string(name + 3) + "_" + std::to_string(layout) + "_ns", .benchmark = bench,
                       .at_most = 1000});
    }
  }
  return quorin::bench::run_benchmarks_with_goals(argc, argv, std::move(goals));
}
