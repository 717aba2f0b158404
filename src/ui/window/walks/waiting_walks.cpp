/*
 * Walks the pane tree for what a waiting window must wake for: terminal output not yet taken in,
 * and hover rests on folders, whose earliest end is computed here and whose counting can be ended.
 */
#include "ui/window/walks/waiting_walks.h"

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/terminal/terminal_frame_step.h"

namespace quorin::ui {

bool any_terminal_output(const PaneNode& root) { return any_tab(root, terminal_wants_frame); }

namespace {

bool dwell_counting(const FolderPeek& peek) { return peek.dwell < kPeekDwellDone && peek.dwell_start.has_value(); }

}  // namespace

std::optional<std::chrono::steady_clock::time_point> next_hover_wake(const PaneNode& root) {
  std::optional<std::chrono::steady_clock::time_point> earliest;
  walk_panes(root, [&](const Pane& pane) {
    if (pane.tabs.empty() || !dwell_counting(active_tab(pane).peek)) return;
    // With rests begun at 12.0 s and 11.8 s in two panes, the due times are 12.5 s and 12.3 s, and
    // 12.3 s is returned.
    const auto due = *active_tab(pane).peek.dwell_start + std::chrono::milliseconds(500);
    if (!earliest || due < *earliest) earliest = due;
  });
  return earliest;
}

bool cancel_hover_dwells(PaneNode& root) {
  bool any = false;
  walk_panes(root, [&](Pane& pane) {
    if (pane.tabs.empty() || !dwell_counting(active_tab(pane).peek)) return;
    // Once marked done, the rest fails dwell_counting, so next_hover_wake no longer returns its
    // time.
    active_tab(pane).peek.dwell = kPeekDwellDone;
    active_tab(pane).peek.dwell_start.reset();
    any = true;
  });
  return any;
}

}  // namespace quorin::ui
