// The palette's "Export Language Template" with German as the UI language:
// the English and the German template written into a data folder's
// "locales" folder (each through a temporary file and a rename) and the
// activity entry recorded, all of it on the UI thread. Goal: the median
// export under 20 ms. Run from a release build.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_goals.h"
#include "median_time.h"
#include "ui/window/palette_services/language_export.h"

namespace {

namespace sfs = std::filesystem;
using quorin::i18n::Language;
using quorin::i18n::LanguageKind;

constexpr int kRuns = 50;

class DataFolder {
 public:
  DataFolder() : path_(sfs::temp_directory_path() / ("quorin-export-bench-" + std::to_string(::getpid()))) {
    sfs::create_directories(path_);
  }
  ~DataFolder() {
    std::error_code ignored;
    sfs::remove_all(path_, ignored);
  }
  const sfs::path& path() const { return path_; }

 private:
  sfs::path path_;
};

void BM_ExportTwoTemplates(benchmark::State& state) {
  const DataFolder data;
  const Language german{.kind = LanguageKind::De, .pack_index = 0};
  double median_us = 0;
  for (auto _ : state) {
    median_us = quorin::bench::median_us(kRuns, [&] {
      const auto recorded = quorin::ui::export_language_templates_reported(german, data.path());
      if (!recorded.recorded) std::abort();
    });
  }
  const sfs::path locales = data.path() / "locales";
  if (!sfs::exists(locales / "en.template.toml") || !sfs::exists(locales / "de.template.toml")) std::abort();
  state.counters["ms"] = median_us / 1000.0;
}
BENCHMARK(BM_ExportTwoTemplates)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "language_export_two_templates_ms", .benchmark = "BM_ExportTwoTemplates", .at_most = 20,
        .counter = "ms"}});
}
