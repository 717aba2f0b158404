#include "ui/window/frame/window_find_bar.h"

#include <utility>

#include "ui/window/find/find_bar_window.h"

namespace quorin::ui {

bool WindowFindBar::open_and_focused() const { return ui_.find_bar && ui_.find_bar->focused; }

void WindowFindBar::lay_out(float window_w, float window_h) { find_bar_search(ui_, window_w, window_h); }

// A bar whose current match waited for its line to load asks again once
// the lines are shaped.
bool WindowFindBar::take_rerun_request() {
  rerun_ = ui_.find_bar && std::exchange(ui_.find_bar->pending_scroll, false);
  return rerun_;
}

void WindowFindBar::run_find(float window_w, float window_h) { scroll_to_match(ui_, window_w, window_h); }

}  // namespace quorin::ui
