// The Open With page's program picker filtered per keystroke over 4,000
// programs: typing "python3" one letter at a time, each keystroke filtering
// the cached names again, beside `grep -iF` finding the same text in the
// list of names read from a file. Goal: a keystroke under 2 ms, and no
// slower than grep on the same list. Run from a release build.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench_fonts.h"
#include "bench_goals.h"
#include "run_quietly.h"
#include "ui/overlays/palette/pages/open_with/open_with_page.h"
#include "ui/overlays/palette/palette_state.h"

namespace {

using namespace quorin;

constexpr std::size_t kPrograms = 4000;
constexpr std::string_view kTyped = "python3";

// Names like those on PATH: stems with versions and suffixes.
std::vector<fs::Executable> program_list() {
  static const char* const stems[] = {"python", "gcc", "x86_64-linux-gnu-ld", "perl", "Xorg", "git-upload",
                                      "llvm-objdump", "systemd-analyze", "gtk-update-icon-cache", "zstd"};
  std::vector<fs::Executable> out;
  for (std::size_t i = 0; i < kPrograms; ++i) {
    const std::string name = fmt::format("{}{}.{}", stems[i % 10], i / 10 % 12, i);
    out.push_back({name, "/usr/bin/" + name});
  }
  return out;
}

struct PickerFixture {
  PickerFixture() : file(std::filesystem::temp_directory_path() / fmt::format("quorin-picker-bench-{}", getpid())) {
    const std::vector<fs::Executable> programs = program_list();
    std::ofstream out(file);
    for (const fs::Executable& p : programs) out << p.name << '\n';
    state.show(ui::build_open_with_page(bench::bench_fonts(), std::nullopt, 600));
    state.page<ui::OpenWithPage>()->input = ui::OpenWithInput::picker;
    ui::filter_program_picker(state, bench::bench_fonts(), programs);
  }
  ~PickerFixture() {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(count_file, ec);
  }
  std::filesystem::path file;
  // grep counts into a file: with its output on /dev/null it would stop at
  // the first match.
  std::filesystem::path count_file{file.string() + ".count"};
  ui::PaletteState state;
};

double seconds_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// grep as an argument list, counting every line that matches.
void run_grep(const std::string& query, const PickerFixture& f) {
  bench::run_quietly({"grep", "-c", "-i", "-F", "-e", query, "--", f.file.string()}, f.count_file.string());
}

void BM_PickerKeystroke(benchmark::State& state) {
  PickerFixture f;
  run_grep("python", f);  // warms the page cache
  double ours = 0.0;
  double theirs = 0.0;
  std::size_t keystrokes = 0;
  std::size_t listed = 0;
  for (auto _ : state) {
    for (std::size_t n = 1; n <= kTyped.size(); ++n) {
      const std::string query(kTyped.substr(0, n));
      f.state.filter_field.text = query;
      ours += seconds_of([&] {
        ui::filter_program_picker(f.state, bench::bench_fonts());
        benchmark::DoNotOptimize(f.state.page<ui::OpenWithPage>()->filtered.data());
      });
      theirs += seconds_of([&] { run_grep(query, f); });
      ++keystrokes;
    }
    listed = f.state.page<ui::OpenWithPage>()->filtered.size();
  }
  const auto n = static_cast<double>(keystrokes);
  state.counters["keystroke_ms"] = ours * 1000.0 / n;
  state.counters["grep_ms"] = theirs * 1000.0 / n;
  state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_PickerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "open_with_picker_keystroke_ms", .benchmark = "BM_PickerKeystroke", .at_most = 2.0,
           .counter = "keystroke_ms"},
          {.work = "open_with_picker_vs_grep_iF", .benchmark = "BM_PickerKeystroke", .at_most = 1.0,
           .counter = "keystroke_ms", .anchor_counter = "grep_ms"},
      });
}
