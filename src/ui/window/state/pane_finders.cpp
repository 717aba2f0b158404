/*
 * Answers questions about the pane tree by walking it with small predicates on a pane or its
 * active tab, and sets the filter-focus flags. Nothing is cached here, so a call sees the tree as
 * it is.
 */
#include "ui/window/state/pane_finders.h"

#include "fs/listing/child_loads.h"
#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

namespace {

std::vector<std::uint32_t> ids_where(const PaneNode& root, auto&& pred) {
  std::vector<std::uint32_t> ids;
  walk_panes(root, [&](const Pane& pane) {
    if (pred(active_tab(pane))) ids.push_back(pane.id);
  });
  return ids;
}

std::optional<std::uint32_t> id_of(const Pane* pane) {
  if (pane == nullptr) return std::nullopt;
  return pane->id;
}

// A pane without tabs is ruled out before active_tab is asked for one, so it counts as having no
// selection.
bool active_tab_has(const PaneNode& root, auto&& pred) {
  return any_pane(root, [&](const Pane& pane) { return !pane.tabs.empty() && pred(active_tab(pane)); });
}

}  // namespace

std::vector<std::uint32_t> this_pc_or_device_pane_ids(const PaneNode& root) {
  return ids_where(root, [](const Tab& tab) {
    return tab.location.empty() || fs::is_device_location(tab.location);
  });
}

std::optional<std::uint32_t> filter_focus_pane_walk(const PaneNode& root) {
  return id_of(first_pane_where(root, [](const Pane& pane) { return pane.filter_focus; }));
}

void set_filter_focus_walk(PaneNode& root, std::optional<std::uint32_t> pane_id) {
  // An empty optional equals no id, so one comparison both sets the wanted flag and clears the
  // others.
  walk_panes(root, [&](Pane& pane) { pane.filter_focus = pane_id == pane.id; });
}

const Tab* find_tab_by_id(const PaneNode& root, std::uint64_t tab_id) {
  const Tab* found = nullptr;
  walk_tabs(root, [&](const Tab& tab) {
    // The callback cannot stop the walk, so the null test is what keeps the first match from being
    // replaced by a later one.
    if (found == nullptr && tab.tab_id == tab_id && is_plain_folder_tab(tab)) found = &tab;
  });
  return found;
}

bool any_text_selection(const PaneNode& root) {
  return active_tab_has(root, [](const Tab& tab) { return tab.text_selection.set; });
}

bool any_sheet_selection(const PaneNode& root) {
  return active_tab_has(root, [](const Tab& tab) { return tab.sheet_selection.set; });
}

}  // namespace quorin::ui
