/*
 * Finds and walks a window's panes, which live in two places: the leaves of the split tree and,
 * while it is set, the folder picker's separate pane. Lookups by id try the picker first, whereas
 * the walks take the tree first and the picker last.
 */
#include "ui/chrome/window_panes/window_panes.h"

#include "base/fatal.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {

namespace {

// Recursing into the first child before the second is what gives tree order.
void for_each_tab(PaneNode& node, const std::function<void(Tab&)>& fn) {
  if (Pane* pane = node.leaf()) {
    for (auto& tab : pane->tabs) fn(tab);
  } else if (PaneSplit* split = node.split()) {
    for_each_tab(*split->first, fn);
    for_each_tab(*split->second, fn);
  }
}

}  // namespace

Pane* find_window_pane(const WindowPanes& panes, std::uint32_t pane_id) {
  if (panes.picker != nullptr && panes.picker->id == pane_id) return panes.picker;
  return find_pane(panes.root, pane_id);
}

Pane& focused_pane(const WindowPanes& panes) {
  Pane* pane = find_window_pane(panes, panes.focused_pane_id);
  if (pane == nullptr) base::fatal("focused leaf gone");
  return *pane;
}

bool is_picker_pane(const WindowPanes& panes, std::uint32_t pane_id) {
  return panes.picker != nullptr && panes.picker->id == pane_id;
}

std::vector<Pane*> visited_panes(const WindowPanes& panes) {
  std::vector<std::uint32_t> ids;
  collect_pane_ids(panes.root, ids);
  std::vector<Pane*> out;
  // The extra slot is for the picker's pane, so the vector never grows again below.
  out.reserve(ids.size() + 1);
  for (const std::uint32_t id : ids) {
    if (Pane* pane = find_pane(panes.root, id)) out.push_back(pane);
  }
  if (panes.picker != nullptr) out.push_back(panes.picker);
  return out;
}

void for_each_window_tab(const WindowPanes& panes, const std::function<void(Tab&)>& fn) {
  for_each_tab(panes.root, fn);
  if (panes.picker != nullptr) {
    for (auto& tab : panes.picker->tabs) fn(tab);
  }
}

}  // namespace quorin::ui
