/*
 * Keeps a menu's scroll state in step with its highlight and supplies row geometry for dragging.
 * The highlight is a path of item indices, one per nesting level, and its length less one picks
 * the entry of menu.scroll to change. That entry counts rows skipped at the top of a panel, not
 * pixels, so both the root and submenu cases hand their row list and free height to one search.
 * The other functions only read the menu.
 */
#include "ui/overlays/menus/context_menu_scroll.h"

#include <algorithm>

#include "ui/overlays/menus/context_menu_layout.h"

namespace quorin::ui {
namespace {

// The first drawn position after moving the window of `list` (item heights
// from `items`) the least from `offset` so that position `c` is drawn.
std::size_t offset_showing(std::span<const std::size_t> list, std::span<const MenuItem> items, std::size_t c,
                           float avail, std::size_t offset) {
  // Counts how many rows fit when the list is scrolled to its end; the rest is the largest useful
  // offset. The last row counts even if it is taller than avail. Position c must lie inside the
  // list, which both calls check first.
  std::size_t fit_from_end = 0;
  float used = 0;
  for (std::size_t k = list.size(); k-- > 0;) {
    used += menu_row_height(items[list[k]]);
    if (fit_from_end > 0 && used > avail) break;
    ++fit_from_end;
  }
  const std::size_t max_scroll = list.size() - fit_from_end;
  const std::size_t f = std::min(offset, max_scroll);
  if (c < f) return c;
  std::size_t shown = 0;
  used = 0;
  for (std::size_t k = f; k < list.size(); ++k) {
    used += menu_row_height(items[list[k]]);
    if (shown > 0 && used > avail) break;
    ++shown;
  }
  if (c < f + shown) return f;
  // The row lies below the window, so it becomes the last one drawn and rows above it are added
  // while they fit. With six rows of height 10, avail 35, offset 0 and c = 4, s steps back to 2,
  // and rows 2 to 4 are drawn.
  std::size_t s = c;
  used = menu_row_height(items[list[c]]);
  while (s > 0 && used + menu_row_height(items[list[s - 1]]) <= avail) {
    --s;
    used += menu_row_height(items[list[s]]);
  }
  return std::min(max_scroll, s);
}

void push_icon_keys(std::span<const MenuItem> items, std::vector<fs::IconKey>& out) {
  for (const MenuItem& item : items) {
    if (item.is_separator()) continue;
    if (item.icon) out.push_back(*item.icon);
    push_icon_keys(submenu_of(item), out);
  }
}

}  // namespace

void ensure_menu_highlight_visible(ContextMenu& menu, int window_height) {
  if (!menu.highlight || menu.highlight->empty()) return;
  const std::vector<std::size_t>& path = *menu.highlight;
  const std::size_t depth = path.size() - 1;
  const auto wh = static_cast<float>(window_height);
  std::size_t offset = depth < menu.scroll.size() ? menu.scroll[depth] : 0;
  std::size_t next = 0;
  if (depth == 0) {
    // The path holds an item index, while scrolling counts positions in the visible list, so the
    // index is looked up there. A highlighted item that is filtered out leaves the scroll
    // unchanged.
    const auto at = std::find(menu.visible.begin(), menu.visible.end(), path[0]);
    if (at == menu.visible.end()) return;
    // The title row is taken off as the layout does, so the row the step
    // scrolls to is also a row the layout draws.
    const float header = (menu.no_search_row ? 0.0F : kMenuSearchRowHeight) + (menu.title ? kMenuTitleRowHeight : 0.0F);
    const float avail = std::max(wh - 16.0F - header, kMenuItemRowHeight);
    next = offset_showing(menu.visible, menu.items, static_cast<std::size_t>(at - menu.visible.begin()), avail, offset);
  } else {
    const MenuItem* parent = menu_item_at_path(menu.items, std::span(path).first(depth));
    if (parent == nullptr) return;
    const std::span<const MenuItem> children = submenu_of(*parent);
    if (path.back() >= children.size()) return;
    std::vector<std::size_t> all(children.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    next = offset_showing(all, children, path.back(), std::max(wh - 16.0F, kMenuItemRowHeight), offset);
  }
  if (menu.scroll.size() <= depth) menu.scroll.resize(depth + 1, 0);
  menu.scroll[depth] = next;
}

std::vector<std::pair<std::size_t, float>> row_tops(const ContextMenu& menu, const std::vector<std::size_t>& indices) {
  std::vector<std::pair<std::size_t, float>> tops;
  float y = 0;
  for (std::size_t i : indices) {
    // An index past the end is skipped and takes no height, so the rows after it close up.
    if (i >= menu.items.size()) continue;
    tops.emplace_back(i, y);
    y += menu_row_height(menu.items[i]);
  }
  return tops;
}

std::optional<float> drag_row_offset(const ContextMenu& menu, int window_width, int window_height, float pointer_y) {
  const std::vector<MenuPanel> panels = layout_menu_panels(menu, window_width, window_height);
  if (panels.empty()) return std::nullopt;
  const MenuPanel& root = panels.front();
  const float first = root.rows_top();
  // The lower bound on last keeps it from falling below first in a very short panel; std::clamp
  // requires ordered limits.
  const float last = std::max(root.y + root.height - kMenuPanelPadding - kMenuItemRowHeight, first);
  return std::clamp(pointer_y - kMenuItemRowHeight / 2, first, last) - first;
}

std::vector<fs::IconKey> menu_icon_keys(const ContextMenu& menu) {
  std::vector<fs::IconKey> keys;
  push_icon_keys(menu.items, keys);
  return keys;
}

}  // namespace quorin::ui
