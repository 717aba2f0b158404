// The terms page built again for a new panel width: every document line
// wrapped and shaped, as a window resize or relayout does. Goal: under 4 ms.
// Run from a release build.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_fonts.h"
#include "bench_goals.h"
#include "ui/overlays/palette/pages/terms/agreement_page.h"

namespace {

using namespace quorin;

void BM_TermsPageRewrap(benchmark::State& state) {
  text::FontContext& fonts = bench::bench_fonts();
  ui::AgreementPage page = ui::build_agreement_page(fonts, ui::AgreementPage::kFull, 424);
  // A width not used before on every pass, as a resize gives: the wrapping
  // is never found in the shaping cache (pieces that wrap alike still are).
  std::size_t pass = 0;
  for (auto _ : state) {
    const float width = 424 + std::fmod(7.3F * static_cast<float>(++pass), 336.0F);
    ui::rewrap_agreement_page(page, fonts, width);
    benchmark::DoNotOptimize(page.lines.data());
  }
  state.counters["lines"] = static_cast<double>(page.lines.size());
}
BENCHMARK(BM_TermsPageRewrap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv, {{.work = "terms_rewrap_ms", .benchmark = "BM_TermsPageRewrap", .at_most = 4, .aggregate = "median"}});
}
