/*
 * Removes tabs from a pane and settles what is left. The closing functions go through take_tab,
 * which hands the tab back, and then drop it. When the last tab goes, the pane either leaves the
 * tree and passes the focus on, or gets its tabs reset. A removal can therefore end the pane
 * itself, so code that goes on afterwards looks it up again by id.
 */
#include "ui/chrome/tabs/close_tabs.h"

#include <iterator>
#include <optional>
#include <utility>

#include "ui/views/file_view/drop_file_tab.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/tab_steps.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// Pop-ups and the history drop-down belong to the tabs as they were.
void close_transient_state(Pane& pane) {
  pane.sort_menu.open = false;
  pane.group_menu.open = false;
  pane.variant_menu.open = false;
  pane.view_options.open = false;
  close_history_dropdown(pane);
}

// A pane left without tabs goes from the tree and gives the focus on, or,
// as the root (or the folder picker's pane), gets a start page.
void settle_emptied_pane(const WindowPanes& panes, Pane& pane, const ui::TabContext& ctx) {
  const bool in_tree = panes.picker != &pane;
  const auto focus = in_tree ? remove_pane(panes.root, pane.id) : std::nullopt;
  if (focus) {
    // The pane has left the tree, so its reference must not be used in this branch.
    panes.focused_pane_id = *focus;
  } else {
    reset_pane_tabs(panes, pane.id, ctx);
    close_transient_state(pane);
  }
}

}  // namespace

bool settle_pane_if_empty(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx) {
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || !pane->tabs.empty()) return false;
  settle_emptied_pane(panes, *pane, ctx);
  // Looked up anew because settling may have removed the pane; true means it stayed and was reset.
  return find_window_pane(panes, pane_id) != nullptr;
}

std::optional<Tab> take_tab(const WindowPanes& panes, std::uint32_t pane_id, std::size_t index,
                                    const ui::TabContext& ctx) {
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || index >= pane->tabs.size()) return std::nullopt;
  Tab tab = std::move(pane->tabs[index]);
  pane->tabs.erase(pane->tabs.begin() + static_cast<std::ptrdiff_t>(index));
  if (pane->tabs.empty()) {
    // The pane may be gone after this call, so the index fixes below are skipped.
    settle_emptied_pane(panes, *pane, ctx);
    return tab;
  }
  // Closing tab 1 while 3 is active moves active to 2, still the same tab. Closing the active tab
  // hands over to the one after it, or to the new last tab when there is none.
  if (pane->active > index) --pane->active;
  if (pane->active >= pane->tabs.size()) pane->active = pane->tabs.size() - 1;
  close_transient_state(*pane);
  return tab;
}

bool close_tab_at(const WindowPanes& panes, std::uint32_t pane_id, std::size_t index, const ui::TabContext& ctx) {
  auto tab = take_tab(panes, pane_id, index, ctx);
  if (!tab) return false;
  drop_file_tab(std::move(*tab));
  return true;
}

void close_tabs_by_kind(const WindowPanes& panes, std::uint32_t pane_id, std::size_t index, std::uint8_t kind,
                        const ui::TabContext& ctx) {
  const Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || index >= pane->tabs.size()) return;
  if (kind == static_cast<std::uint8_t>(TabCloseKind::This)) {
    close_tab_at(panes, pane_id, index, ctx);
    return;
  }
  // Every kind but Left closes to the right, and Others closes both sides.
  const bool right = kind != static_cast<std::uint8_t>(TabCloseKind::Left);
  const bool left = kind == static_cast<std::uint8_t>(TabCloseKind::Others) ||
                    kind == static_cast<std::uint8_t>(TabCloseKind::Left);
  // From the far end inwards, so the indices still to close stay valid.
  if (right) {
    // With five tabs and index 2 this closes 4 and 3, and the left loop then 1 and 0. The tab at
    // index stays, so the pane never empties and its pointer stays good.
    for (std::size_t i = pane->tabs.size() - 1; i > index; --i) close_tab_at(panes, pane_id, i, ctx);
  }
  if (left) {
    for (std::size_t i = index; i > 0; --i) close_tab_at(panes, pane_id, i - 1, ctx);
  }
}

bool close_focused_tab(const WindowPanes& panes, const ui::TabContext& ctx) {
  const Pane& pane = focused_pane(panes);
  if (is_welcome_only(pane.tabs)) return false;
  // The id and index are passed by value, so the pane may go during the call.
  return close_tab_at(panes, pane.id, pane.active, ctx);
}

}  // namespace quorin::ui
