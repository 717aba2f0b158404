#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/layouts/shared_layouts.h"
#include "store/settings/settings_reset.h"
#include "store/settings/sidebar_settings.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/overlays/menus/row_menu_openers.h"

#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::testing {

// The config line that hides every sidebar section but the `shown` ones.
inline std::string sidebar_hidden_line(const std::vector<ui::SidebarSectionKind>& shown) {
  std::string line = "sidebar_hidden = ";
  bool first = true;
  for (const ui::SidebarSectionInfo& info : ui::sidebar_section_table()) {
    if (std::ranges::find(shown, info.kind) != shown.end()) continue;
    if (!first) line += ',';
    line += info.key;
    first = false;
  }
  return line + "\n";
}

// A window's sidebar as the program lays it out with only the `shown`
// sections: the same sections, settings and window size, so the hit test
// finds where to click.
class SidebarMap {
 public:
  SidebarMap(int width, int height, const std::vector<ui::SidebarSectionKind>& shown)
      : width_(static_cast<float>(width)), height_(static_cast<float>(height)) {
    std::uint32_t hidden = 0;
    for (const ui::SidebarSectionInfo& info : ui::sidebar_section_table()) {
      if (std::ranges::find(shown, info.kind) == shown.end()) hidden |= ui::sidebar_section_bit(info.kind);
    }
    store::sidebar_hidden.set(hidden);
    sidebar_ = ui::new_sidebar(fonts_);
    sidebar_.focus.open = true;
    sidebar_.show_progress = 1;
  }
  ~SidebarMap() { store::reset_all_settings_for_tests(); }
  SidebarMap(const SidebarMap&) = delete;
  SidebarMap& operator=(const SidebarMap&) = delete;

  // A point of the hit (kind, first, second); none when no point has it.
  std::optional<std::pair<int, int>> find(std::uint8_t kind, std::size_t first, std::size_t second = 0) {
    const ui::SidebarHitInput in{.metrics = ui::current_sidebar_metrics(), .window_width = width_,
                                 .window_height = height_, .user_network_place = {}};
    for (int y = 0; y < static_cast<int>(height_); y += 2) {
      for (int x = 0; x < static_cast<int>(width_) / 2; x += 2) {
        const ui::SidebarHit hit = ui::hit_test_sidebar(sidebar_, in, static_cast<float>(x), static_cast<float>(y));
        if (hit.kind == kind && hit.first == first && hit.second == second) return std::pair{x + 4, y + 4};
      }
    }
    return std::nullopt;
  }
  std::size_t section(ui::SidebarSectionKind kind) const { return *ui::section_index_of(sidebar_, kind); }
  std::size_t layouts() const { return section(ui::SidebarSectionKind::Layouts); }
  // The window's Layouts rows for a library of `count` layouts, the first
  // one shown; no menu open.
  void rows(std::size_t count) {
    store::reset_layouts_for_tests();
    store::change_layouts([&](store::LayoutLibrary& library) {
      for (std::size_t i = 0; i < count; ++i) store::add_layout(library, "L" + std::to_string(i), {});
    });
    ui::rebuild_layout_rows(sidebar_, fonts_, count > 0 ? store::layout_id_at(0) : std::nullopt);
    sidebar_.layout_menu.reset();
    store::reset_layouts_for_tests();
  }
  void open_plus_menu() { ui::open_layout_section_menu(sidebar_, fonts_); }

 private:
  text::FontContext fonts_ = std::move(*text::FontContext::create());
  float width_, height_;
  ui::Sidebar sidebar_;
};

inline std::string title_of(const std::string& window) {
  std::string name = xdotool({"getwindowname", window}).out;
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// The window's title once it reads `expected` (a few seconds at most).
inline std::string await_title(const std::string& window, const std::string& expected) {
  std::string now;
  within(std::chrono::seconds(5), [&] { return (now = title_of(window)) == expected; });
  return now;
}

}  // namespace quorin::testing
