// Sidebar hit test: hit_test_sidebar at points spread over a sidebar whose
// seven sections hold 2,000 rows each (one panel per section, so every
// panel scrolls), including a Storage panel of two-line rows scrolled to
// its middle. Goal: under 0.1 ms per call (median of the runs). Run from a
// release build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_line.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"

namespace {

using namespace quorin;

constexpr std::size_t kRows = 2000;
constexpr float kW = 1280;
constexpr float kH = 800;

ui::Sidebar big_sidebar() {
  ui::Sidebar s;
  for (const ui::SidebarSectionInfo& info : ui::sidebar_section_table()) {
    ui::SidebarSection sec{.title = {}, .rows = {}, .kind = info.kind};
    for (std::size_t r = 0; r < kRows; ++r) {
      ui::SidebarRow row{.path = "/bench/row/" + std::to_string(r)};
      row.expander = r % 3 == 0 ? ui::kRowCollapsed : ui::kRowNoExpander;
      row.tree_kind = r % 3 == 0 ? ui::TreePayloadKind::Root : ui::TreePayloadKind::None;
      row.node_id = static_cast<std::uint32_t>(r);
      sec.rows.push_back(std::move(row));
    }
    sec.scroll_y = 20000;
    s.sections.push_back(std::move(sec));
    s.panels.push_back({.selected_kind = info.kind});
  }
  ui::normalise_panels(s);
  s.focus.open = true;
  s.show_progress = 1;
  s.width = s.displayed_width = 260;
  return s;
}

}  // namespace

int main() {
  const ui::Sidebar s = big_sidebar();
  const ui::SidebarHitInput in{.metrics = {.font_size = 14, .scale = 1, .top_inset = 40},
                               .window_width = kW,
                               .window_height = kH,
                               .user_network_place = {}};
  std::vector<std::pair<float, float>> points;
  for (float y = 10; y < kH; y += 7) {
    for (const float x : {20.0F, 130.0F, 245.0F, 259.0F}) points.emplace_back(x, y);
  }
  std::vector<double> per_call_ms;
  std::size_t sink = 0;
  for (int run = 0; run < 15; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [x, y] : points) sink += ui::hit_test_sidebar(s, in, x, y).kind;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    per_call_ms.push_back(took.count() / static_cast<double>(points.size()));
  }
  std::ranges::sort(per_call_ms);
  const double median = per_call_ms[per_call_ms.size() / 2];
  std::printf("sidebar hit test: %zu points, %zu rows per section, median %.5f ms per call (%zu)\n", points.size(),
              kRows, median, sink % 7);
  bench::print_bench_line("sidebar_hit_test_ms", median, 0.1);
  return 0;
}
