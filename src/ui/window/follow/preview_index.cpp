/*
 * Decides whether the stored list of preview tabs can be kept, and rebuilds it if not. A check
 * compares each pane's stamp, by its place in the walk, with the one from the last rebuild; clear
 * and add_window record new stamps along with the tab pointers.
 */
#include "ui/window/follow/preview_index.h"

#include "fs/tabs/tab_serial.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

// starts_ holds one entry more than there are windows: 2 windows need 3. An index never filled has
// none and fails here.
bool PreviewIndex::begin_check(std::size_t windows) {
  panes_checked_ = 0;
  return starts_.size() == windows + 1 && tab_serials_ == fs::tab_serials_taken();
}

bool PreviewIndex::check_window(const UiState& ui) {
  bool same = true;
  walk_panes(ui.pane_root, [&](const Pane& pane) {
    const PaneStamp stamp{ui.window_serial, pane.id, pane.tabs.data(), pane.tabs.size()};
    same = same && panes_checked_ < panes_.size() && panes_[panes_checked_] == stamp;
    ++panes_checked_;
  });
  return same;
}

bool PreviewIndex::end_check() const {
  // Every pane holds the tabs it held, so the listed ones are still there.
  if (panes_checked_ != panes_.size()) return false;
  for (const Tab* tab : tabs_) {
    if (!tab->preview) return false;
  }
  return true;
}

void PreviewIndex::clear() {
  tab_serials_ = fs::tab_serials_taken();
  panes_.clear();
  tabs_.clear();
  starts_.clear();
}

void PreviewIndex::add_window(UiState& ui) {
  starts_.push_back(tabs_.size());
  walk_panes(ui.pane_root, [&](Pane& pane) {
    panes_.push_back(PaneStamp{ui.window_serial, pane.id, pane.tabs.data(), pane.tabs.size()});
    for (Tab& tab : pane.tabs) {
      if (tab.preview) tabs_.push_back(&tab);
    }
  });
}

// With starts_ at 0, 2, 5, window 1 gets the 3 tabs from place 2 on. The index must have been
// updated first.
std::span<Tab* const> PreviewIndex::of_window(std::size_t index) const {
  return std::span<Tab* const>(tabs_).subspan(starts_[index], starts_[index + 1] - starts_[index]);
}

}  // namespace quorin::ui
