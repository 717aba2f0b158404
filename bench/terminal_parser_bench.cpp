// Parser and grid throughput for three kinds of shell output: plain ASCII,
// colour-heavy (an SGR change every few characters) and CJK text. Goals in
// MB/s of shell output: at least 100 for plain ASCII, 50 for the others.
#include "bench_goals.h"

#include <string>

#include "term/terminal_handlers.h"

namespace {

using namespace quorin::term;

// The size is tested before each append, so the text ends with a whole line, less than one line
// past 4 MiB.
std::string ascii_output() {
  std::string s;
  while (s.size() < (4U << 20)) s += "drwxr-xr-x  2 user user  4096 Dec 14 18:00 some_folder_name.txt\r\n";
  return s;
}

std::string sgr_output() {
  std::string s;
  int i = 0;
  while (s.size() < (4U << 20)) {
    // `i` is raised only after both uses, so round 0 has colour 0 twice and round 300 has 300 %
    // 256 = 44 and 300 % 200 = 100. Both stay within the 0 to 255 that SGR colours allow.
    s += "\x1b[38;5;" + std::to_string(i % 256) + "mab\x1b[1;48;2;10;20;" + std::to_string(i % 200) + "mcd\x1b[0m ";
    // Eight rounds of five printed characters make 40 columns, well inside the 120-column grid, so
    // these lines end by their line break and not by wrapping.
    if (++i % 8 == 0) s += "\r\n";
  }
  return s;
}

std::string cjk_output() {
  std::string s;
  while (s.size() < (4U << 20)) s += "\xe4\xb8\xad\xe6\x96\x87\xe6\x96\x87\xe5\xad\x97\xe3\x81\x82\xe3\x81\x84 \xed\x95\x9c\xea\xb8\x80\r\n";
  return s;
}

void run(benchmark::State& state, const std::string& bytes) {
  // Grid and parser live through all passes, so each pass goes on from the state the last one
  // left.
  TerminalGrid grid = new_terminal_grid(120, 40);
  VtParser parser;
  for (auto _ : state) {
    feed_terminal(grid, parser, bytes, "host");
    benchmark::DoNotOptimize(grid.cursor_row);
  }
  // The library turns this total into the `bytes_per_second` counter that the goals in main read.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ParseAscii(benchmark::State& state) {
  // Static, so the text is built once even though the library may call this function several times
  // to settle the number of iterations.
  static const std::string bytes = ascii_output();
  run(state, bytes);
}
void BM_ParseSgrHeavy(benchmark::State& state) {
  static const std::string bytes = sgr_output();
  run(state, bytes);
}
void BM_ParseCjk(benchmark::State& state) {
  static const std::string bytes = cjk_output();
  run(state, bytes);
}

BENCHMARK(BM_ParseAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSgrHeavy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCjk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Decimal megabytes: 150,000,000 bytes per second is reported as 150, although the input is
  // sized in binary units.
  constexpr double mb_per_byte = 1e-6;
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "terminal_parse_ascii_MBps", .benchmark = "BM_ParseAscii", .counter = "bytes_per_second",
        .scale = mb_per_byte, .at_least = 100},
       {.work = "terminal_parse_sgr_heavy_MBps", .benchmark = "BM_ParseSgrHeavy", .counter = "bytes_per_second",
        .scale = mb_per_byte, .at_least = 50},
       {.work = "terminal_parse_cjk_MBps", .benchmark = "BM_ParseCjk", .counter = "bytes_per_second",
        .scale = mb_per_byte, .at_least = 50}});
}
