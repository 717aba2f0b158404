#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/clock.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/folder_view.h"

namespace quorin::fs {

// `current_view` = the tab's view as it stands.
void snapshot_view(FileTab& tab);
// Snapshots, then remembers the view for the tab's folder (unless the tab
// keeps no folder views).
void remember_folder_view(FileTab& tab);

// Copies a remembered view into the tab without rebuilding its rows (the
// view's shown icon level jumps to the new level).
void apply_view_fields(FileTab& tab, const FolderView& view);
// Applies a view, rebuilds the rows and snapshots.
void apply_folder_view(FileTab& tab, const FolderView& view, const base::Clock& clock = base::system_clock());
// Applies what is remembered for the tab's folder, else only snapshots.
void reapply_folder_view(FileTab& tab, const base::Clock& clock = base::system_clock());

// A drive key on a folder sorts by name; a name key on This PC by drive.
void normalize_sort_key(FileTab& tab);

// The current key again reverses the order; another key sorts ascending.
void set_sort_key(FileTab& tab, SortKey key, const base::Clock& clock = base::system_clock());
void toggle_sort_order(FileTab& tab, const base::Clock& clock = base::system_clock());
// A new grouping unfolds every folded group of the tab.
void set_group_by(FileTab& tab, GroupBy group_by, const base::Clock& clock = base::system_clock());
// Steps mixed -> folders first -> files first -> mixed (backwards for a
// negative step). Not remembered until the next remembered change.
void cycle_placement(FileTab& tab, int step, const base::Clock& clock = base::system_clock());
inline void cycle_placement_forward(FileTab& tab) { cycle_placement(tab, 1); }
// False when unchanged. Not remembered.
bool set_show_folders(FileTab& tab, bool on, const base::Clock& clock = base::system_clock());
bool set_show_files(FileTab& tab, bool on, const base::Clock& clock = base::system_clock());
inline bool toggle_show_folders(FileTab& tab) { return set_show_folders(tab, !tab.show_folders); }
inline bool toggle_show_files(FileTab& tab) { return set_show_files(tab, !tab.show_files); }

// Stores an icon level kept within the configured icon sizes, with its size
// in pixels. The shown level is left to glide (or to jump, by the caller).
void set_icon_level(FileTab& tab, std::uint32_t level);
// The index of the last configured icon size.
std::uint32_t last_icon_level_index();
// An icon level index kept within the configured icon sizes.
std::uint32_t clamp_icon_level(std::int64_t level);

// The zoom slot of each view: 0 gallery, 1 columns, 2 details.
inline constexpr std::size_t kGalleryZoomSlot = 0;
inline constexpr std::size_t kColumnsZoomSlot = 1;
inline constexpr std::size_t kDetailsZoomSlot = 2;
// The zoom slot of a view; none for the icons view, which zooms by levels.
std::optional<std::size_t> zoom_slot_of(ViewMode mode);
// Sets a view's zoom; when that view is showing, its scroll offsets follow
// the change of item size so the same rows stay at the top.
void set_zoom_percent(FileTab& tab, std::size_t slot, std::uint16_t percent);

}  // namespace quorin::fs
