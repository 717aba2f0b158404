// The Custom Commands page's program picker over 4,000 programs, its rows
// built again and filtered for each keystroke of a typed name, the rows that
// fit the panel shaped. Goal: under 8 ms a keystroke. Run from a release
// build.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench_fonts.h"
#include "bench_goals.h"
#include "ui/overlays/palette/pages/custom_commands/commands_page.h"

namespace {

using namespace quorin;

constexpr std::size_t kPrograms = 4000;
// The rows a tall panel shows at once.
constexpr std::size_t kShownRows = 14;

ui::CustomCommandsPage picker_page() {
  ui::CommandEditorPage model;
  model.view = ui::CommandPageView::program_picker;
  for (std::size_t i = 0; i < kPrograms; ++i) {
    const std::string name = fmt::format("tool-{}-{}", i % 97, i);
    model.programs.push_back({name, fmt::format("/usr/{}/{}", i % 3 == 0 ? "sbin" : "bin", name)});
  }
  return ui::build_commands_page(bench::bench_fonts(), std::move(model), "", 600);
}

void BM_ProgramPickerPerKeystroke(benchmark::State& state) {
  ui::CustomCommandsPage page = picker_page();
  const std::string typed = "tool-42-1";
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string query = typed.substr(0, 1 + i++ % typed.size());
    ui::refresh_commands_page(page, bench::bench_fonts(), query);
    page.list.first_visible = 0;
    ui::shape_commands_rows(page, bench::bench_fonts(), kShownRows);
    benchmark::DoNotOptimize(page.rows.data());
  }
  state.counters["programs"] = static_cast<double>(kPrograms);
}
BENCHMARK(BM_ProgramPickerPerKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv,
                                                  {{.work = "program_picker_keystroke_ms",
                                                    .benchmark = "BM_ProgramPickerPerKeystroke",
                                                    .at_most = 8,
                                                    .aggregate = "median"}});
}
