/*
 * Finds the tab that already shows a location and returns its pane id and tab index. The pane tree
 * is laid out into rectangles, these are sorted into a search order, and each is turned back into
 * its pane. Two passes over those panes follow, active tabs first and then all tabs, both
 * comparing through same_tab_location.
 */
#include "ui/chrome/tabs/find_tab_showing.h"

#include <algorithm>
#include <vector>

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {

namespace {

// The size check keeps the last slash: "/a//" becomes "/a", while "//" becomes "/". The result is
// a view into the caller's text.
std::string_view without_trailing_slashes(std::string_view location) {
  while (location.size() > 1 && location.ends_with('/')) location.remove_suffix(1);
  return location;
}

// The window's panes in the order a folder is looked for: the focused one,
// then reading order. Only the pane tree counts: the folder picker's pane
// belongs to its dialog, not to the window's tabs.
std::vector<const Pane*> panes_in_search_order(const PaneNode& root, std::uint32_t focused_pane_id, float width,
                                               float height) {
  const PaneLayout layout = build_pane_layout(root, Rect{0.0F, 0.0F, width, height});
  std::vector<PaneRect> rects = layout.rects;
  std::stable_sort(rects.begin(), rects.end(), [&](const PaneRect& a, const PaneRect& b) {
    const bool a_focused = a.pane_id == focused_pane_id;
    const bool b_focused = b.pane_id == focused_pane_id;
    if (a_focused != b_focused) return a_focused;
    // Height is compared before the left edge, so unfocused panes at x,y of 0,0 then 400,0 then
    // 0,300 are visited in that order.
    if (a.rect.y != b.rect.y) return a.rect.y < b.rect.y;
    return a.rect.x < b.rect.x;
  });
  std::vector<const Pane*> panes;
  for (const PaneRect& rect : rects) {
    const Pane* pane = find_pane(root, rect.pane_id);
    if (pane != nullptr && !pane->tabs.empty() && !is_welcome_only(pane->tabs)) panes.push_back(pane);
  }
  return panes;
}

}  // namespace

bool same_tab_location(std::string_view a, std::string_view b) {
  return without_trailing_slashes(a) == without_trailing_slashes(b);
}

std::optional<TabPlace> find_tab_showing(const PaneNode& root, std::uint32_t focused_pane_id, std::string_view location,
                                         float width, float height) {
  const std::vector<const Pane*> panes = panes_in_search_order(root, focused_pane_id, width, height);
  for (const Pane* pane : panes) {
    if (pane->active < pane->tabs.size() && same_tab_location(pane->tabs[pane->active].location, location)) {
      return TabPlace{pane->id, pane->active};
    }
  }
  // Active tabs are compared again here, which changes nothing because none of them matched above.
  for (const Pane* pane : panes) {
    for (std::size_t i = 0; i < pane->tabs.size(); ++i) {
      if (same_tab_location(pane->tabs[i].location, location)) return TabPlace{pane->id, i};
    }
  }
  return std::nullopt;
}

}  // namespace quorin::ui
