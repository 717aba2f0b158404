// The Appearance page's font list over every family installed here, made
// again and filtered for each keystroke of a typed name. Goal: under 8 ms a
// keystroke. Run from a release build.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_goals.h"
#include "text/font_catalog.h"
#include "ui/overlays/palette/pages/appearance/appearance_page.h"

namespace {

using namespace quorin;

const std::vector<std::string>& installed_families() {
  static const std::vector<std::string> names = [] {
    auto catalog = text::FontCatalog::load("en");
    return catalog ? catalog->family_names() : std::vector<std::string>{};
  }();
  return names;
}

void BM_FontListPerKeystroke(benchmark::State& state) {
  const std::vector<std::string>& families = installed_families();
  const std::string typed = "dejavu sans mono";
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string query = typed.substr(0, 1 + i++ % typed.size());
    ui::FontList list = ui::build_font_list(families, "DejaVu Sans");
    ui::filter_font_list(list, query);
    benchmark::DoNotOptimize(list.filtered.data());
  }
  state.counters["families"] = static_cast<double>(families.size());
}
BENCHMARK(BM_FontListPerKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "font_list_keystroke_ms", .benchmark = "BM_FontListPerKeystroke", .at_most = 8, .aggregate = "median"}});
}
