#include "ui/window/frame/window_find_bar.h"

namespace quorin::ui {

bool WindowFindBar::open_and_focused() const { return false; }  // not wired yet: no find bar opens
void WindowFindBar::lay_out(float, float) {}  // not wired yet: no find bar to lay out
bool WindowFindBar::take_rerun_request() { return false; }  // not wired yet: no find asks to run again
void WindowFindBar::run_find(float, float) {}  // not wired yet: no find bar to run

}  // namespace quorin::ui
