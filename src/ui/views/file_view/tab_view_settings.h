#pragma once

#include <cstddef>
#include <cstdint>

#include "base/clock.h"
#include "fs/tabs/folder_view.h"
#include "fs/tabs/view_enums.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// The tab's view settings changed as the window does it: the folder model
// changes (fs/tabs/view_settings.h, fs/tabs/view_mode_switch.h) and the
// view follows: the gallery opens on the cursor, the columns' offsets
// follow the stack, scroll offsets follow a zoom, nothing stays hovered
// when rows move, a new grouping stops the group fold that plays, an
// applied view shows its icon level at once. Each returns what its model
// step does.

void switch_view_mode(Tab& tab, fs::ViewMode mode);
void set_zoom_percent(Tab& tab, std::size_t slot, std::uint16_t percent);
void set_group_by(Tab& tab, fs::GroupBy group_by, const base::Clock& clock = base::system_clock());
void cycle_placement(Tab& tab, int step, const base::Clock& clock = base::system_clock());
void cycle_placement_forward(Tab& tab);
bool set_show_folders(Tab& tab, bool on, const base::Clock& clock = base::system_clock());
bool set_show_files(Tab& tab, bool on, const base::Clock& clock = base::system_clock());
bool toggle_show_folders(Tab& tab);
bool toggle_show_files(Tab& tab);
void apply_folder_view(Tab& tab, const fs::FolderView& view, const base::Clock& clock = base::system_clock());
void reapply_folder_view(Tab& tab, const base::Clock& clock = base::system_clock());

}  // namespace quorin::ui
