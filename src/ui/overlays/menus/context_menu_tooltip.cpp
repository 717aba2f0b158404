#include "ui/overlays/menus/context_menu_tooltip.h"

#include <string_view>

#include "ui/overlays/menus/context_menu_layout.h"

namespace quorin::ui {

namespace {

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::optional<TooltipContent> context_menu_tooltip(const ContextMenu& menu, int window_width, int window_height,
                                                   float x, float y) {
  if (!menu.open) return std::nullopt;
  const MenuHit hit = hit_test_menu(menu, window_width, window_height, x, y);
  if (hit.kind != MenuHit::Kind::Item || hit.path.empty()) return std::nullopt;
  const std::size_t index = hit.path.back();
  const std::span<const std::size_t> parent(hit.path.data(), hit.path.size() - 1);
  for (const MenuPanel& panel : layout_menu_panels(menu, window_width, window_height)) {
    if (!std::ranges::equal(panel.parent_path, parent) || index >= panel.items.size()) continue;
    const MenuItem& item = panel.items[index];
    if (!item.tooltip || item.tooltip->empty()) return std::nullopt;
    float top = panel.rows_top();
    for (const std::size_t row : panel.rows) {
      if (row == index) break;
      top += menu_row_height(panel.items[row]);
    }
    return text_tooltip(Rect{panel.x, top, panel.width, menu_row_height(item)}, split_lines(*item.tooltip));
  }
  return std::nullopt;
}

}  // namespace quorin::ui
