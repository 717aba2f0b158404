#pragma once

#include <string_view>

#include "fs/tabs/view_enums.h"
#include "store/session/window_snapshot.h"

namespace quorin::ui {

// The texts of the view settings (grouping and gallery layout) in the
// current language, as their menus and the footer's pickers show them.
std::string_view group_by_label(fs::GroupBy group);
std::string_view gallery_layout_label(store::GalleryLayout layout);

}  // namespace quorin::ui
