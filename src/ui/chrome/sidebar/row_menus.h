#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

enum class LayoutMenuAction : std::uint8_t {
  SaveCurrentAs = 0,
  NewBlank = 1,
  NewFromTemplate = 2,
  Load = 3,
  Reload = 4,
  SaveInto = 5,
  Duplicate = 6,
  Rename = 7,
  Lock = 8,
  Delete = 9,
};

enum class BookmarkFolderAction : std::uint8_t { NewSubfolder = 0, Rename = 1, Delete = 2 };

enum class TagMenuAction : std::uint8_t { NewChild = 0, Rename = 1, Recolor = 2, Delete = 3 };

// Each closes its pop-up; true when it was open.
bool close_layout_menu(Sidebar& s);
bool close_bookmark_folder_menu(Sidebar& s);

// The entry of the open Layouts row menu is one a locked layout refuses
// (save into it, delete it).
bool layout_menu_entry_locked(const Sidebar& s, std::size_t entry);

}  // namespace quorin::ui
