/*
 * Computes where the root panel and its open submenus lie in the window and which item a point
 * falls on. The root is placed at the anchor, then the indices of `open_path` add panels beside
 * the rows they name, until one names no drawn row. Hit-testing lays the panels out afresh and
 * searches them from the deepest back. Panels hold spans of the menu's items, so they must not be
 * kept across a change to those items.
 */
#include "ui/overlays/menus/context_menu_layout.h"

#include <algorithm>

namespace quorin::ui {
namespace {

float width_of(const std::optional<text::TextLayout>& layout) { return layout ? text::text_width(*layout) : 0.0F; }

template <class Item>
float list_height(std::span<const std::size_t> rows, std::span<Item> items) {
  float h = 0;
  for (std::size_t i : rows) h += menu_row_height(items[i]);
  return h;
}

// Which slice of a list fits into the available height `avail`, given the
// stored scroll entry.
struct ListWindow {
  std::size_t max_scroll = 0;
  std::size_t offset = 0;
  std::vector<std::size_t> rows;
};

// Counts rows from the end to find how many fit on the last page, which fixes the greatest scroll,
// then fills the window from the clamped offset. Of ten 26 px rows in 100 px three fit, so the
// greatest scroll is 7 and a stored 9 shows rows 7 to 9.
ListWindow window_list(std::span<const std::size_t> list, std::span<const MenuItem> items, float avail,
                       std::optional<std::size_t> stored) {
  ListWindow w;
  if (list.empty()) return w;
  std::size_t fit = 0;
  float used = 0;
  for (std::size_t k = list.size(); k-- > 0;) {
    used += menu_row_height(items[list[k]]);
    // The first row is accepted whatever its height, so a list that isn't empty shows at least one
    // row.
    if (fit > 0 && used > avail) break;
    ++fit;
  }
  w.max_scroll = list.size() - fit;
  w.offset = std::min(stored.value_or(0), w.max_scroll);
  used = 0;
  for (std::size_t k = w.offset; k < list.size(); ++k) {
    used += menu_row_height(items[list[k]]);
    if (!w.rows.empty() && used > avail) break;
    w.rows.push_back(list[k]);
  }
  return w;
}

std::optional<std::size_t> scroll_entry(const ContextMenu& menu, std::size_t depth) {
  if (depth < menu.scroll.size()) return menu.scroll[depth];
  return std::nullopt;
}

// The widest row's content: label plus icon, accelerator (root) or tag
// indent (submenus) and detail, then the two side columns.
float content_width(std::span<const std::size_t> list, std::span<const MenuItem> items, bool root) {
  float widest = 0;
  bool any = false;
  for (std::size_t i : list) {
    const MenuItem& item = items[i];
    if (item.is_separator()) continue;
    float w = width_of(item.label);
    // A tag at depth 2 adds 2 * 12 + 16 = 40 px.
    if (!root && item.tag) w += item.tag->depth * kMenuTagIndent + 16.0F;
    if (item.icon) w += 25.0F;
    if (root && item.accel != kNoAccel) w += 24.0F;
    if (item.detail) w += width_of(item.detail) + 10.0F;
    widest = any ? std::max(widest, w) : w;
    any = true;
  }
  return widest + 2 * kMenuSideColumn;
}

MenuPanel layout_root(const ContextMenu& menu, float ww, float wh) {
  MenuPanel p;
  p.is_root = true;
  p.items = menu.items;
  p.loading = menu.loading;
  p.search_height = menu.no_search_row ? 0.0F : kMenuSearchRowHeight;
  p.title_height = menu.title ? kMenuTitleRowHeight : 0.0F;
  // A 600 px window with search and title rows leaves 600 - 16 - 30 - 22 = 532 px for the list;
  // the lower bound keeps a tiny window from giving a negative height.
  const float avail = std::max(wh - 16.0F - p.search_height - p.title_height, kMenuItemRowHeight);
  const std::span<const std::size_t> list =
      menu.loading ? std::span<const std::size_t>{} : std::span<const std::size_t>(menu.visible);
  const ListWindow w = window_list(list, menu.items, avail, scroll_entry(menu, 0));
  p.list_len = list.size();
  p.max_scroll = w.max_scroll;
  p.scroll_offset = w.offset;
  p.rows = w.rows;
  const float body = p.rows.empty() ? kMenuEmptyBodyHeight
                                    : list_height<const MenuItem>(p.rows, menu.items) + 2 * kMenuPanelPadding;
  // Measured over the full list rather than the drawn rows, so scrolling doesn't change the
  // panel's width.
  float content = content_width(list, menu.items, true);
  if (!menu.no_search_row) {
    float field = width_of(menu.texts.search_placeholder);
    if (menu.texts.search_hint) field = std::max(field, width_of(menu.texts.search_hint));
    content = std::max(content, field + 20.0F);
  }
  p.width = std::clamp(content, kMenuMinWidth, kMenuMaxWidth);
  p.height = body + p.search_height + p.title_height;
  // The left and top margins are applied last and win when the panel is larger than the window.
  // With an 800 px window and a 200 px panel, an anchor at 700 is pulled back to 596.
  p.x = std::max(std::min(menu.anchor_x, ww - p.width - kMenuWindowMargin), kMenuWindowMargin);
  p.y = std::max(std::min(menu.anchor_y, wh - p.height - kMenuWindowMargin), kMenuWindowMargin);
  return p;
}

}  // namespace

float menu_row_height(const MenuItem& item) {
  if (item.is_separator()) return kMenuSeparatorRowHeight;
  // A row a quarter hidden is 19.5 px high; the clamp keeps progress outside 0 to 1 from giving a
  // negative or oversized row.
  return kMenuItemRowHeight * std::clamp(1.0F - item.hide_progress, 0.0F, 1.0F);
}

std::vector<MenuPanel> layout_menu_panels(const ContextMenu& menu, int window_width, int window_height) {
  const auto ww = static_cast<float>(window_width);
  const auto wh = static_cast<float>(window_height);
  std::vector<MenuPanel> panels;
  panels.push_back(layout_root(menu, ww, wh));
  for (std::size_t depth = 0; depth < menu.open_path.size(); ++depth) {
    const std::size_t p = menu.open_path[depth];
    // This refers into `panels`, so it must not be used after the push_back below, which may move
    // the vector's storage.
    const MenuPanel& cur = panels.back();
    if (p >= cur.items.size() || cur.items[p].is_separator()) break;
    // The parent row must be drawn for its submenu to have a place.
    const auto at = std::find(cur.rows.begin(), cur.rows.end(), p);
    if (at == cur.rows.end()) break;
    const float row_top =
        cur.rows_top() + list_height<const MenuItem>(std::span(cur.rows.begin(), at), cur.items);

    MenuPanel sub;
    sub.items = submenu_of(cur.items[p]);
    sub.parent_path = cur.parent_path;
    sub.parent_path.push_back(p);
    std::vector<std::size_t> all(sub.items.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    const ListWindow w = window_list(all, sub.items, std::max(wh - 16.0F, kMenuItemRowHeight),
                                     scroll_entry(menu, depth + 1));
    sub.list_len = all.size();
    sub.max_scroll = w.max_scroll;
    sub.scroll_offset = w.offset;
    sub.rows = w.rows;
    const bool empty = sub.items.empty();
    const float content = empty ? width_of(menu.texts.empty) + 2 * kMenuSideColumn
                                : content_width(all, sub.items, false);
    sub.width = std::clamp(content, kMenuMinWidth, kMenuMaxWidth);
    sub.height = empty ? kMenuEmptyBodyHeight
                       : list_height<const MenuItem>(sub.rows, sub.items) + 2 * kMenuPanelPadding;
    // A parent at 600 and 200 wide puts a 180 px submenu at 797, ending at 977; in a 900 px window
    // that passes 896, so it flips to 600 - 180 + 3 = 423.
    sub.x = cur.x + cur.width - kMenuSubmenuOverlap;
    if (sub.x + sub.width > ww - kMenuWindowMargin) {
      sub.x = std::max(cur.x - sub.width + kMenuSubmenuOverlap, kMenuWindowMargin);
    }
    // Raising the panel by its padding lines its first row up with the parent row, as a submenu
    // has no search or title height.
    sub.y = row_top - kMenuPanelPadding;
    if (sub.y + sub.height > wh - kMenuWindowMargin) {
      sub.y = std::max(wh - sub.height - kMenuWindowMargin, kMenuWindowMargin);
    }
    panels.push_back(std::move(sub));
    if (empty) break;
  }
  return panels;
}

MenuHit hit_test_menu(const ContextMenu& menu, int window_width, int window_height, float x, float y) {
  MenuHit hit;
  if (!menu.open) return hit;
  const std::vector<MenuPanel> panels = layout_menu_panels(menu, window_width, window_height);
  for (auto p = panels.rbegin(); p != panels.rend(); ++p) {
    if (x < p->x || x >= p->x + p->width || y < p->y || y >= p->y + p->height) continue;
    hit.kind = MenuHit::Kind::Panel;
    if (p->loading) return hit;
    float top = p->rows_top();
    for (std::size_t i : p->rows) {
      const float h = menu_row_height(p->items[i]);
      // The lower edge is exclusive, so a boundary belongs to one row, and a fully hidden row of
      // height 0 can't match.
      if (y >= top && y < top + h) {
        if (!p->items[i].is_separator()) {
          hit.kind = MenuHit::Kind::Item;
          hit.path = p->parent_path;
          hit.path.push_back(i);
        }
        // On a separator this still says Panel, so the point counts as inside the menu without
        // naming an item.
        return hit;
      }
      top += h;
    }
    return hit;
  }
  return hit;
}

}  // namespace quorin::ui
