#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Where the preview tabs of every window are, kept from one loop iteration
// to the next. A tab is large, so looking at every tab of every window
// costs a cache and page-table miss per tab; the list is made anew by such
// a walk only when it may be stale. It is still right while no tab was
// made (the tab serials, which every new tab takes, stand still), every
// pane of every window holds the same tab storage with as many tabs, and
// every listed tab is still a preview: then no tab came or went, none moved
// out of a pane without another coming in, and a preview that moved within
// a pane would have left a listed place without a preview.
class PreviewIndex {
 public:
  // One walk over the panes of every window (window i's state is
  // ui_at(i)); over their tabs too when the list is stale.
  template <typename UiAt>
  void update(std::size_t windows, UiAt&& ui_at) {
    bool right = begin_check(windows);
    for (std::size_t i = 0; right && i < windows; ++i) right = check_window(ui_at(i));
    if (right && end_check()) return;
    clear();
    for (std::size_t i = 0; i < windows; ++i) add_window(ui_at(i));
    starts_.push_back(tabs_.size());
  }
  // The preview tabs of window `index`, tree order then tab order.
  std::span<Tab* const> of_window(std::size_t index) const;

 private:
  struct PaneStamp {
    std::uint64_t window_serial = 0;
    std::uint32_t pane_id = 0;
    const Tab* tabs = nullptr;
    std::size_t count = 0;
    bool operator==(const PaneStamp&) const = default;
  };
  bool begin_check(std::size_t windows);
  bool check_window(const UiState& ui);
  bool end_check() const;
  void clear();
  void add_window(UiState& ui);

  std::uint64_t tab_serials_ = 0;
  std::vector<PaneStamp> panes_;
  std::size_t panes_checked_ = 0;
  std::vector<Tab*> tabs_;
  // Where each window's previews start in tabs_, and the end.
  std::vector<std::size_t> starts_;
};

}  // namespace quorin::ui
