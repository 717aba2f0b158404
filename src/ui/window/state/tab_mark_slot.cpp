/*
 * Ties a preview placement to the tab that feeds it through a shared number, which is later looked
 * up again to release the tab.
 */
#include "ui/window/state/tab_mark_slot.h"

#include "fs/tabs/file_tab.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

FeedMarkResult mark_preview_feed(Tab& tab, TabMarkSlot& slot) {
  if (!is_plain_folder_tab(tab) || !fs::is_folder_tab(tab) || !has_side_details(tab) || tab.preview_feed_mark != 0) {
    return {};
  }
  const bool was_shown = side_details_shown(tab);
  // Counting up before use makes the first mark 1, as 0 means unmarked.
  tab.preview_feed_mark = ++slot.issued;
  slot.stored = tab.preview_feed_mark;
  return FeedMarkResult{.marked = true, .collapsed = was_shown};
}

bool clear_stored_tab_mark(PaneNode& root, TabMarkSlot& slot) {
  const std::optional<std::uint64_t> mark = slot.stored;
  // Emptied before the walk, so a repeated call returns false until a new mark is stored.
  slot.stored.reset();
  if (!mark) return false;
  bool cleared = false;
  walk_tabs(root, [&](Tab& tab) {
    if (tab.preview_feed_mark != *mark) return;
    tab.preview_feed_mark = 0;
    cleared = true;
  });
  return cleared;
}

}  // namespace quorin::ui
