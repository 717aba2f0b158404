/*
 * Works out where keyboard moves land in the sidebar: half a page on, the next shown panel, the
 * next section header or a row's parent. The functions only read what they are given and return an
 * index, leaving the caller to move the focus.
 */
#include "ui/chrome/sidebar/sidebar_key_moves.h"

#include <algorithm>
#include <cmath>

#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

std::size_t sidebar_half_page(float panel_height, float header_height, float row_height) {
  const float room = std::max(panel_height - header_height, 0.0F);
  // The floor of 20 also rules out dividing by zero. A 300 px panel with a 27 px header and 24 px
  // rows fits 11 rows, so the move is 5.
  const auto fit = static_cast<std::size_t>(std::floor(room / std::max(row_height, 20.0F)));
  return std::max<std::size_t>(std::max<std::size_t>(fit, 1) / 2, 1);
}

std::optional<std::size_t> visible_panel_step(const Sidebar& s, std::size_t from, int direction) {
  // Both searches rely on the panels being listed in ascending order; `from` itself need not be
  // shown.
  const std::vector<std::size_t> shown = visible_panels(s);
  if (direction < 0) {
    const auto before = std::ranges::find_if(shown.rbegin(), shown.rend(), [&](std::size_t p) { return p < from; });
    return before != shown.rend() ? std::optional(*before) : std::nullopt;
  }
  const auto after = std::ranges::find_if(shown, [&](std::size_t p) { return p > from; });
  return after != shown.end() ? std::optional(*after) : std::nullopt;
}

std::size_t hop_section_target(const std::vector<SidebarFocusEntry>& order, std::size_t from, int direction) {
  const auto is_header = [&](std::size_t i) { return order[i].kind == SidebarFocusEntry::Kind::SectionHeader; };
  if (direction < 0) {
    for (std::size_t i = std::min(from, order.size()); i-- > 0;) {
      if (is_header(i)) return i;
    }
    return 0;
  }
  for (std::size_t i = from + 1; i < order.size(); ++i) {
    if (is_header(i)) return i;
  }
  // An empty order would wrap round here to a huge index.
  return order.size() - 1;
}

std::optional<std::size_t> parent_row(const SidebarSection& section, std::size_t row) {
  if (row >= section.rows.size()) return std::nullopt;
  const std::uint8_t depth = section.rows[row].depth;
  for (std::size_t i = row; i-- > 0;) {
    if (section.rows[i].depth < depth) return i;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
