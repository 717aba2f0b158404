// How fast file names are shaped into labels: cold (the shaping cache empty,
// the faces already loaded, as after a font change) and cached (a folder shown
// again). Reported as names per second; the goals are per name: 40 µs cold,
// 4 µs cached.

#include "bench_goals.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/font_context.h"
#include "text/shape_cache.h"
#include "text/shape_text.h"
#include "text/ui_fonts.h"

namespace {

using quorin::text::FontContext;

constexpr std::size_t NAME_COUNT = 10'000;

// A reproducible mix of the names a file manager shows: camera files, office
// documents, source files, Chinese and Japanese names, and a few with emoji.
std::vector<std::string> file_names() {
  constexpr std::array<std::string_view, 10> stems = {
      "IMG_", "Quarterly report ", "main_window", "\u4f1a\u8bae\u8bb0\u5f55_", "\u5199\u771f ",
      "invoice-", "Screenshot from 2024-05-", "node_modules", "\U0001F389 party plan ", "README"};
  constexpr std::array<std::string_view, 8> extensions = {".jpg", ".docx", ".cpp", ".txt", ".png", ".pdf", "", ".md"};
  std::vector<std::string> names;
  names.reserve(NAME_COUNT);
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (std::size_t i = 0; i < NAME_COUNT; ++i) {
    std::string name(stems[next() % stems.size()]);
    name += std::to_string(next() % 100000);
    name += extensions[next() % extensions.size()];
    names.push_back(std::move(name));
  }
  return names;
}

FontContext make_fonts() {
  quorin::text::FontContextOptions options;
  options.shape_cache_capacity = 2 * NAME_COUNT;
  auto created = FontContext::create(std::move(options));
  if (!created) {
    std::fprintf(stderr, "no fonts: %s\n", created.error().c_str());
    std::exit(1);
  }
  quorin::text::choose_default_families(*created);
  return std::move(*created);
}

void shape_all(FontContext& context, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    benchmark::DoNotOptimize(quorin::text::shape_ui_label(context, name));
  }
}

void report_names_per_second(benchmark::State& state, std::size_t names) {
  state.counters["names_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * names), benchmark::Counter::kIsRate);
}

void BM_ShapeNamesCold(benchmark::State& state) {
  const std::vector<std::string> names = file_names();
  FontContext context = make_fonts();
  shape_all(context, names);  // load every face once
  for (auto _ : state) {
    state.PauseTiming();
    context.shape_cache().clear();
    state.ResumeTiming();
    shape_all(context, names);
  }
  report_names_per_second(state, names.size());
}

void BM_ShapeNamesCached(benchmark::State& state) {
  const std::vector<std::string> names = file_names();
  FontContext context = make_fonts();
  shape_all(context, names);
  for (auto _ : state) {
    shape_all(context, names);
  }
  report_names_per_second(state, names.size());
}

BENCHMARK(BM_ShapeNamesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeNamesCached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The time is in ms per NAME_COUNT names: × 1000 / NAME_COUNT gives µs per name.
  constexpr double us_per_name = 1000.0 / NAME_COUNT;
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "shape_name_cold_us", .benchmark = "BM_ShapeNamesCold", .at_most = 40, .scale = us_per_name},
       {.work = "shape_name_cached_us", .benchmark = "BM_ShapeNamesCached", .at_most = 4, .scale = us_per_name}});
}
