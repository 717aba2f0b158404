#pragma once

#include <optional>

#include "ui/views/file_view/group_fold_animation.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Starts a group's fold or unfold; while it plays the folder model lays the
// group out open, so its rows are there to slide.
void play_group_fold(Tab& tab, GroupFoldAnimation fold);

// Ends the fold that plays, if any, and gives it.
std::optional<GroupFoldAnimation> stop_group_fold(Tab& tab);

}  // namespace quorin::ui
