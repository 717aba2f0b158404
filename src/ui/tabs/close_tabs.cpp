/*
 * Closes tabs singly or by kind and keeps the pane valid afterwards. The closing paths go through
 * take_tab, which moves the tab out, corrects the active index and settles a pane that has run
 * empty; close_tab_at then hands the tab to drop_file_tab. Settling either removes the pane from
 * the tree or refills it with a start page, so a Pane pointer may no longer hold after a call that
 * took the last tab.
 */
#include "ui/tabs/close_tabs.h"

#include <iterator>
#include <optional>
#include <utility>

#include "ui/panes/drop_file_tab.h"
#include "ui/panes/pane.h"
#include "ui/panes/pane_history.h"
#include "ui/panes/pane_tree.h"
#include "ui/tabs/tab_steps.h"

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
void settle_emptied_pane(UiState& ui, Pane& pane, const fs::TabContext& ctx) {
  // The picker's pane is told apart by address, and remove_pane is not tried for it.
  const bool in_tree = !(ui.picker && &ui.picker->pane == &pane);
  const auto focus = in_tree ? remove_pane(ui.pane_root, pane.id) : std::nullopt;
  if (focus) {
    ui.focused_pane_id = *focus;
  } else {
    reset_pane_tabs(ui, pane.id, ctx);
    close_transient_state(pane);
  }
}

}  // namespace

// True only when the pane was empty and still exists after settling, that is, when it was given
// fresh tabs rather than removed.
bool settle_pane_if_empty(UiState& ui, std::uint32_t pane_id, const fs::TabContext& ctx) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || !pane->tabs.empty()) return false;
  settle_emptied_pane(ui, *pane, ctx);
  return find_pane_cached(ui, pane_id) != nullptr;
}

std::optional<fs::FileTab> take_tab(UiState& ui, std::uint32_t pane_id, std::size_t index, const fs::TabContext& ctx) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || index >= pane->tabs.size()) return std::nullopt;
  fs::FileTab tab = std::move(pane->tabs[index]);
  pane->tabs.erase(pane->tabs.begin() + static_cast<std::ptrdiff_t>(index));
  // Returns before the index fixes below: the pane may be gone by then, and size() - 1 would wrap
  // around on an empty list.
  if (pane->tabs.empty()) {
    settle_emptied_pane(ui, *pane, ctx);
    return tab;
  }
  // Keeps the same tab active when one before it goes: with active 3, taking index 1 gives 2. If
  // the active tab itself was last, say 4 of 5, the next line brings it to 3.
  if (pane->active > index) --pane->active;
  if (pane->active >= pane->tabs.size()) pane->active = pane->tabs.size() - 1;
  close_transient_state(*pane);
  return tab;
}

bool close_tab_at(UiState& ui, std::uint32_t pane_id, std::size_t index, const fs::TabContext& ctx) {
  auto tab = take_tab(ui, pane_id, index, ctx);
  if (!tab) return false;
  drop_file_tab(std::move(*tab));
  return true;
}

void close_tabs_by_kind(UiState& ui, std::uint32_t pane_id, std::size_t index, std::uint8_t kind,
                        const fs::TabContext& ctx) {
  const Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || index >= pane->tabs.size()) return;
  if (kind == static_cast<std::uint8_t>(TabCloseKind::This)) {
    close_tab_at(ui, pane_id, index, ctx);
    return;
  }
  // Any kind other than This and Left closes the right side; Others closes both. The tab at index
  // stays, so the pane never runs empty in these loops.
  const bool right = kind != static_cast<std::uint8_t>(TabCloseKind::Left);
  const bool left = kind == static_cast<std::uint8_t>(TabCloseKind::Others) ||
                    kind == static_cast<std::uint8_t>(TabCloseKind::Left);
  // From the far end inwards, so the indices still to close stay valid.
  if (right) {
    for (std::size_t i = pane->tabs.size() - 1; i > index; --i) close_tab_at(ui, pane_id, i, ctx);
  }
  if (left) {
    for (std::size_t i = index; i > 0; --i) close_tab_at(ui, pane_id, i - 1, ctx);
  }
}

bool close_focused_tab(UiState& ui, const fs::TabContext& ctx) {
  const Pane& pane = focused_pane(ui);
  if (is_welcome_only(pane.tabs)) return false;
  return close_tab_at(ui, pane.id, pane.active, ctx);
}

}  // namespace quorin::ui
