// Palette hit test: palette_hit_test at 10,000 points spread over a window
// showing the open settings view (rail of ten categories, a long first
// section of switch, choice and slider rows, scrolled to its middle). The
// hover and the cursor each ask once per pointer move, so this is part of
// the overlay's share of a frame (goal: under 1 ms added per frame); the
// goal here is 0.1 ms per call (median of the runs). Run from a release
// build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_line.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_list.h"

namespace {

using namespace quorin;

constexpr std::uint32_t kW = 1600;
constexpr std::uint32_t kH = 1000;

ui::PaletteEntry entry(std::uint8_t id, std::uint8_t kind, std::uint8_t section) {
  ui::PaletteEntry e;
  e.id = id;
  e.kind = kind;
  e.section = section;
  e.extra = kind == 0 ? section : 0;
  return e;
}

ui::PaletteState open_palette() {
  ui::PaletteState s;
  // Switches, a choice row, the four value sliders and plain rows.
  const std::uint8_t first_section[] = {10, 11, 12, 13, 36, 42, 43, 56, 54, 57, 58, 59, 60, 61, 14, 2, 38, 40, 44, 45};
  for (std::uint8_t section = 0; section < 10; ++section) {
    s.entries.push_back(entry(0, 0, section));
    s.categories.push_back({section, {}});
    if (section == 0) {
      for (int copy = 0; copy < 4; ++copy) {
        for (const std::uint8_t id : first_section) {
          const std::uint8_t kind = id == 14 ? 2 : (id == 2 || id >= 38) && id <= 45 && id != 42 && id != 43 ? 3 : 1;
          s.entries.push_back(entry(id, kind, section));
        }
      }
    } else {
      for (std::uint8_t i = 0; i < 6; ++i) s.entries.push_back(entry(static_cast<std::uint8_t>(100 + i), 1, section));
    }
  }
  s.initialised = true;
  s.shown = true;
  ui::filter_palette(s);
  s.first_visible = s.rows.size() / 2;
  return s;
}

}  // namespace

int main() {
  const ui::PaletteState s = open_palette();
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i < 100; ++i) {
    for (int j = 0; j < 100; ++j) {
      points.emplace_back(static_cast<float>(kW) * (static_cast<float>(i) + 0.5F) / 100,
                          static_cast<float>(kH) * (static_cast<float>(j) + 0.5F) / 100);
    }
  }
  std::vector<double> per_call_us;
  std::size_t sink = 0;
  for (int run = 0; run < 15; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [x, y] : points) sink += static_cast<std::size_t>(ui::palette_hit_test(s, kW, kH, x, y).kind);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    per_call_us.push_back(took.count() / static_cast<double>(points.size()));
  }
  std::ranges::sort(per_call_us);
  const double median = per_call_us[per_call_us.size() / 2];
  std::printf("palette hit test: %zu points, %zu rows, median %.3f us per call (%zu)\n", points.size(), s.rows.size(),
              median, sink % 7);
  bench::print_bench_line("palette_hit_test_us", median, 100);
  return 0;
}
