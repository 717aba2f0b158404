/*
 * Sets and clears a tab's group fold together with the reference that holds its group open.
 */
#include "ui/views/file_view/group_fold.h"

#include <utility>

namespace quorin::ui {

void play_group_fold(Tab& tab, GroupFoldAnimation fold) {
  // Copied before the move below empties `fold`.
  tab.group_held_open = fs::GroupRef{.folder = fold.folder, .key = fold.key};
  tab.group_animation = std::move(fold);
}

std::optional<GroupFoldAnimation> stop_group_fold(Tab& tab) {
  tab.group_held_open.reset();
  return std::exchange(tab.group_animation, std::nullopt);
}

}  // namespace quorin::ui
