// The find bar's search over a text preview of 1,000,000 lines, beside grep
// counting the same matches in the same text read from a file: a rare
// literal (grep -c -F), the same ignoring case (-F -i) and an expression
// (-E). grep writes its count to a file: given /dev/null it would stop at
// the first match instead of counting. Goal: at most twice grep's time each. Then the tip choice of one
// pointer move over a pane's toolbar: under 20 µs. Run from a release build.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "run_quietly.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/preview/find/find_search.h"
#include "ui/window/hover/hover_tip_choice.h"
#include "ui/window/state/ui_state.h"

namespace {

using namespace quorin;

constexpr std::size_t kLines = 1'000'000;

// The text, in memory and in a file of the process's own for grep; a rare
// word every 50,000 lines.
struct Text {
  Text()
      : path(std::filesystem::temp_directory_path() / ("quorin-find-bench-" + std::to_string(getpid()) + ".txt")),
        count_path(path.string() + ".count") {
    lines.reserve(kLines);
    for (std::size_t i = 0; i < kLines; ++i) {
      std::string line = "line " + std::to_string(i) + ": lorem ipsum dolor sit amet, consectetur adipiscing elit";
      if (i % 50'000 == 7) line += " Quagga" + std::to_string(i % 10);
      lines.push_back(std::move(line));
    }
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
  }
  ~Text() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(count_path, ec);
  }
  std::filesystem::path path;
  std::filesystem::path count_path;
  std::vector<std::string> lines;
};

const Text& text() {
  static const Text value;
  return value;
}

double seconds_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Variant {
  const char* query;
  ui::FindOptions options;
  std::vector<std::string> grep_flags;
};
const Variant kVariants[] = {
    {"Quagga", {.match_case = true}, {"-c", "-F"}},
    {"quagga", {}, {"-c", "-F", "-i"}},
    {"Quagga[0-9]+", {.match_case = true, .regex = true}, {"-c", "-E"}},
};

// grep as an argument list, its count written to the text's count file.
void run_grep(const Variant& v, const Text& t) {
  std::vector<std::string> args{"grep"};
  args.insert(args.end(), v.grep_flags.begin(), v.grep_flags.end());
  args.insert(args.end(), {"-e", v.query, "--", t.path.string()});
  quorin::bench::run_quietly(std::move(args), t.count_path.string());
}

void BM_FindBesideGrep(benchmark::State& state) {
  const Text& t = text();
  const Variant& v = kVariants[state.range(0)];
  run_grep(v, t);  // warms the page cache
  double ours = 0.0;
  double theirs = 0.0;
  std::size_t found = 0;
  for (auto _ : state) {
    ours += seconds_of([&] {
      ui::FindResults results;
      ui::search_text(results, ui::TextFindInput{.query = v.query, .options = v.options, .lines = t.lines});
      found = results.text_matches.size();
      benchmark::DoNotOptimize(results);
    });
    theirs += seconds_of([&] { run_grep(v, t); });
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["find_ms"] = ours * 1000.0 / n;
  state.counters["grep_ms"] = theirs * 1000.0 / n;
  state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_FindBesideGrep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_TipChoicePerMove(benchmark::State& state) {
  ui::TabContext ctx;
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  ui::UiState ui = ui::new_ui_state(ctx, dir.string(), [] {}, 1280.0F);
  const ui::PaneArea area{.content = ui::Rect{0, 0, 1280, 800}, .window_width = 1280, .window_height = 800};
  const ui::PaneLayout layout = ui::layout_panes(ui, area.content);
  const ui::PaneRect& r = layout.rects.front();
  ui::Pane& pane = *ui::find_pane_cached(ui, r.pane_id);
  const ui::ToolbarLayout toolbar = ui::pane_toolbar_layout(pane, r.rect.width, r.rect.height);
  const float y = toolbar.button_y + 11;
  const float xs[2] = {toolbar.folder_chip_x + 2, toolbar.sort_x + 2};
  std::size_t i = 0;
  for (auto _ : state) {
    const ui::PanePoint p{layout, r, area.window_width, xs[i++ % 2], y};
    benchmark::DoNotOptimize(ui::store_hover_tips(ui, ui::choose_hover_tips(ui, &pane, &p, 1280, 800, ctx)));
  }
}
BENCHMARK(BM_TipChoicePerMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "find_bar_literal_vs_grep_F", .benchmark = "BM_FindBesideGrep/0", .at_most = 2.0,
           .counter = "find_ms", .anchor_counter = "grep_ms"},
          {.work = "find_bar_nocase_vs_grep_F_i", .benchmark = "BM_FindBesideGrep/1", .at_most = 2.0,
           .counter = "find_ms", .anchor_counter = "grep_ms"},
          {.work = "find_bar_regex_vs_grep_E", .benchmark = "BM_FindBesideGrep/2", .at_most = 2.0,
           .counter = "find_ms", .anchor_counter = "grep_ms"},
          {.work = "hover_tip_choice_us", .benchmark = "BM_TipChoicePerMove", .at_most = 20, .aggregate = "median"},
      });
}
