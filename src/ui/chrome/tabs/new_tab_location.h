#pragma once

#include <string>
#include <string_view>

#include "fs/locations/location.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Where the New Tab command opens a tab beside `tab`, by the new-tab folder
// setting: This PC; the custom folder ("~" standing for the home folder)
// while it exists, else This PC; or the tab's own location, a terminal tab
// giving the folder its shell is in, and the start page, preview, terminal
// and sidebar-section locations giving This PC.
fs::Location new_tab_location(const Tab& tab);

// A leading "~" alone or before "/" stands for the home folder; other texts,
// and every text when there is no home folder, stay as they are.
std::string expand_home_prefix(std::string_view path);

}  // namespace quorin::ui
