/*
 * Builds panes and picks tabs out of them: the active one, those for the strip, and the folder tab
 * to take as source. It also compares header hovers and sizes the toolbar.
 */
#include "ui/views/file_view/pane.h"

#include <algorithm>

#include "base/fatal.h"
#include "fs/locations/location.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {

bool same_pane_hover(const HeaderHover& a, const HeaderHover& b) {
  // When either code is -1 the codes alone decide, and the payloads are ignored.
  if (a.code == -1 || b.code == -1) return a.code == b.code;
  if (a.code != b.code) return false;
  // For other codes a differing payload still counts as the same hover.
  const bool carries_payload = a.code == 4 || a.code == 6 || a.code == 7 || a.code == 8;
  return !carries_payload || a.payload == b.payload;
}

Pane new_pane(std::uint32_t id, Tab tab, float width) {
  Pane pane;
  pane.id = id;
  pane.tabs.push_back(std::move(tab));
  pane.width = width;
  pane.columns_width = width;
  pane.tab_strip_height = tab_strip_metrics().height;
  return pane;
}

Tab& active_tab(Pane& pane) {
  // This also stops a pane without tabs, since 0 >= 0, before the index would read out of bounds.
  if (pane.active >= pane.tabs.size()) base::fatal("active tab index out of range");
  return pane.tabs[pane.active];
}

const Tab& active_tab(const Pane& pane) {
  if (pane.active >= pane.tabs.size()) base::fatal("active tab index out of range");
  return pane.tabs[pane.active];
}

bool is_welcome_only(std::span<const Tab> tabs) {
  return tabs.size() == 1 && fs::is_welcome_location(tabs[0].location);
}

std::span<const Tab> tab_strip_tabs(const Pane& pane) {
  if (is_welcome_only(pane.tabs)) return {};
  return pane.tabs;
}

std::optional<std::size_t> source_folder_tab_index(const Pane& pane) {
  const auto first_where = [&](auto pred) -> std::optional<std::size_t> {
    const auto found = std::find_if(pane.tabs.begin(), pane.tabs.end(), pred);
    if (found == pane.tabs.end()) return std::nullopt;
    return static_cast<std::size_t>(found - pane.tabs.begin());
  };
  // Kept by id, so reordering the tabs does not matter. That tab may be gone or no longer show a
  // plain folder; then the first plain folder tab is taken.
  if (pane.last_folder_tab) {
    const auto last = first_where(
        [&](const Tab& t) { return t.tab_id == *pane.last_folder_tab && is_plain_folder_tab(t); });
    if (last) return last;
  }
  return first_where([](const Tab& t) { return is_plain_folder_tab(t); });
}

ToolbarHeight pane_toolbar_height(float toolbar_reveal, float rename_bar_height) {
  // A row height of 40 half revealed with a rename bar of 10 gives a band of 30.
  return ToolbarHeight{
      .band = toolbar_row_height() * std::clamp(toolbar_reveal, 0.0F, 1.0F) + std::max(rename_bar_height, 0.0F),
      .line = text_line_height()};
}

}  // namespace quorin::ui
