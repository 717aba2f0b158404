/*
 * Brings a finished paste to the user's eyes in one window. The paste moves through three slots of
 * ui.pastes: land_paste_completions matches the awaited token and selects the new items, or parks
 * the paste in unshown when no tab shows its folder; take_go_to_button moves it on to go_to;
 * go_to_pasted empties go_to and opens or activates the folder. Each step clears the slot it
 * reads, so one paste is handled once per stage.
 */
#include "ui/window/intake/paste_completions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fs/tabs/cursor_reveal.h"
#include "fs/tabs/tab_status.h"
#include "i18n/text_lookup.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/actions/external_open.h"
#include "ui/window/intake/notice_toast.h"

namespace quorin::ui {

namespace {

std::vector<std::string> paths_of(const ops::FinishedTransfer& paste) {
  std::vector<std::string> paths;
  paths.reserve(paste.paths.size());
  for (const std::filesystem::path& p : paste.paths) paths.push_back(p.string());
  return paths;
}

// Paths are compared as exact strings. An empty path list counts as fully listed, so such a paste
// causes no reload.
bool lists_all(const Tab& tab, const std::vector<std::string>& paths) {
  return std::ranges::all_of(paths, [&](const std::string& path) {
    return std::ranges::any_of(tab.entries, [&](const fs::DirEntry& e) { return e.path == path; });
  });
}

// The new items become the tab's selection, now for those it lists and
// once listed for the rest.
void select_pasted(Tab& tab, const ui::TabContext& ctx, std::vector<std::string> paths) {
  tab.selection.clear();
  tab.pending_reveal = std::make_unique<fs::PendingReveal>(
      fs::PendingReveal{.select = std::move(paths), .cursor = std::nullopt, .anchor = std::nullopt});
  fs::apply_pending_reveal_to_all(tab);
  fs::update_status_text(tab, ctx);
}

// Every tab of the window that shows the paste's folder, listed again
// where it does not list the new items yet, selects them. False when no
// tab shows the folder.
bool select_in_tabs_showing(UiState& ui, const ui::TabContext& ctx, const ops::FinishedTransfer& paste) {
  const std::string folder = paste.destination.string();
  const std::vector<std::string> paths = paths_of(paste);
  // Tabs are noted by pane id and index and looked up again in the loop below, so nothing here
  // relies on a Pane address staying valid across reload_tab.
  std::vector<std::pair<std::uint32_t, std::size_t>> showing;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      if (pane.tabs[i].location == folder) showing.emplace_back(pane.id, i);
    }
  });
  const WindowPanes panes = window_panes(ui);
  for (const auto& [pane_id, index] : showing) {
    Pane* pane = find_window_pane(panes, pane_id);
    if (pane == nullptr || index >= pane->tabs.size()) continue;
    if (!lists_all(pane->tabs[index], paths)) reload_tab(panes, pane_id, index, ctx);
    select_pasted(pane->tabs[index], ctx, paths);
  }
  // True as soon as a tab was found showing the folder, even if the loop then skipped it.
  return !showing.empty();
}

}  // namespace

bool land_paste_completions(UiState& ui, const ui::TabContext& ctx, std::span<const ops::FinishedTransfer> finished) {
  if (!ui.pastes.awaited) return false;
  const auto mine = std::ranges::find(finished, *ui.pastes.awaited, &ops::FinishedTransfer::selection_token);
  if (mine == finished.end()) return false;
  // Cleared before the outcome is known: the wait ends whether or not a tab shows the folder.
  ui.pastes.awaited.reset();
  if (!select_in_tabs_showing(ui, ctx, *mine)) ui.pastes.unshown = *mine;
  return true;
}

std::optional<ToastButton> take_go_to_button(UiState& ui) {
  if (!ui.pastes.unshown) return std::nullopt;
  // There is one go_to slot, so a newer button's paste replaces an older one's.
  ui.pastes.go_to = std::exchange(ui.pastes.unshown, std::nullopt);
  return ToastButton{.action = toast_action::kGoToPasted, .label = std::string(i18n::tr(i18n::TextId::activity_goto))};
}

bool go_to_pasted(UiState& ui, const ui::TabContext& ctx, float logical_width, float logical_height) {
  std::optional<ops::FinishedTransfer> paste = std::exchange(ui.pastes.go_to, std::nullopt);
  if (!paste) return false;
  const std::string folder = paste->destination.string();
  if (!activate_tab_showing(ui, folder, logical_width, logical_height)) open_in_new_active_tab(ui, ctx, folder);
  Pane& pane = focused_pane(ui);
  // Still true, because the paste was taken and the focus may have moved.
  if (pane.tabs.empty()) return true;
  select_pasted(active_tab(pane), ctx, paths_of(*paste));
  return true;
}

}  // namespace quorin::ui
