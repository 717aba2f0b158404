/*
 * Refreshes the shaped history rows of each laid-out pane by comparing newly computed titles with
 * the texts stored in the labels.
 */
#include "ui/chrome/window_panes/history_labels_prep.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/chrome/window_panes/location_title.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// `std::ranges::equal` also fails on different lengths, so an added or removed entry counts as a
// change.
bool same_texts(const std::vector<ui::TabLabel>& labels, const std::vector<std::string>& titles) {
  return std::ranges::equal(labels, titles, [](const ui::TabLabel& l, const std::string& t) { return l.text == t; });
}

}  // namespace

void prepare_history_labels(const WindowPanes& panes, const PaneLayout& layout, const ui::TabContext& ctx) {
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_window_pane(panes, r.pane_id);
    if (pane == nullptr) continue;
    // The check for tabs comes before `active_tab` is asked for one below.
    if (!pane->history_open || pane->tabs.empty()) {
      pane->history_labels.clear();
      continue;
    }
    std::vector<std::string> titles = history_dropdown_titles(active_tab(*pane), ctx);
    // A single differing title rebuilds the whole list; labels are not patched one by one.
    if (same_texts(pane->history_labels, titles)) continue;
    pane->history_labels.clear();
    for (std::string& title : titles) pane->history_labels.push_back(ui::make_label(ctx.shape_label, std::move(title)));
  }
}

}  // namespace quorin::ui
