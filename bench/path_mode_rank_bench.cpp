// Path mode's ranking of a folder of 100,000 items as the query is typed one
// key at a time: the slowest keystroke against the frame budget (goal: under
// 16 ms). When `fzf` is on PATH the same list is also filtered by
// `fzf --filter` with the full query, and the ratio is printed; without it
// only the goal line is printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_line.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/path_mode.h"

namespace {

using namespace quorin;

constexpr std::size_t kItems = 100'000;
constexpr const char* kQuery = "rep2024q";

// Names like a large download or photo folder: words, dates and numbers.
std::string item_name(std::size_t i) {
  static const char* const words[] = {"report", "invoice", "photo", "scan", "notes", "draft", "backup", "summary"};
  static const char* const ext[] = {".pdf", ".jpg", ".txt", ".docx", ".png", ".zip"};
  return std::string(words[i % 8]) + "-" + std::to_string(2000 + i % 30) + "-q" + std::to_string(i % 4 + 1) + "-" +
         std::to_string(i) + ext[i % 6];
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string rest = path;
  while (!rest.empty()) {
    const std::size_t cut = rest.find(':');
    const std::string folder = rest.substr(0, cut);
    if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    if (cut == std::string::npos) break;
    rest = rest.substr(cut + 1);
  }
  return false;
}

}  // namespace

int main() {
  auto fonts = text::FontContext::create();
  if (!fonts) {
    std::fprintf(stderr, "no fonts: %s\n", fonts.error().c_str());
    return 1;
  }
  ui::PaletteState state;
  state.path_mode = true;
  state.path_rows.resize(kItems);
  for (std::size_t i = 0; i < kItems; ++i) state.path_rows[i].name = item_name(i);

  // Each keystroke's best of three rounds; the slowest of those counts.
  const std::size_t keys = std::char_traits<char>::length(kQuery);
  std::vector<double> best(keys, 1e9);
  std::size_t hits = 0;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t n = 1; n <= keys; ++n) {
      state.query.text.assign(kQuery, n);
      const auto start = std::chrono::steady_clock::now();
      ui::complete_path_query(state, *fonts);
      best[n - 1] = std::min(best[n - 1], seconds_since(start));
      hits = state.path_ranking.size();
    }
  }
  double slowest = 0;
  for (std::size_t n = 0; n < keys; ++n) {
    std::printf("  \"%.*s\": %.2f ms\n", static_cast<int>(n + 1), kQuery, best[n] * 1000);
    slowest = std::max(slowest, best[n]);
  }
  std::printf("path mode ranking of %zu names: slowest keystroke %.2f ms, %zu hits for \"%s\"\n", kItems,
              slowest * 1000, hits, kQuery);

  if (on_path("fzf")) {
    const auto list = std::filesystem::temp_directory_path() / ("quorin-fzf-bench-" + std::to_string(::getpid()));
    {
      std::ofstream out(list);
      for (const auto& row : state.path_rows) out << row.name << '\n';
    }
    const std::string command = "fzf --filter '" + std::string(kQuery) + "' < '" + list.string() + "' > /dev/null";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double fzf = seconds_since(start);
    std::filesystem::remove(list);
    if (status == 0) {
      quorin::bench::print_bench_ratio_line("path_mode_rank_vs_fzf_s", slowest, fzf, 1.0);
    }
  } else {
    std::printf("fzf is not installed: no anchor to compare with\n");
  }
  quorin::bench::print_bench_line("path_mode_rank_keystroke_ms", slowest * 1000, 16.0);
  return 0;
}
