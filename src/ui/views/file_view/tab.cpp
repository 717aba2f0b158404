/*
 * Answers questions about a tab from its current fields alone, so an answer holds only until the
 * view mode, location, sub-view or panel marks change.
 */
#include "ui/views/file_view/tab.h"

#include "fs/locations/location.h"

namespace quorin::ui {

bool is_plain_folder_tab(const Tab& tab) {
  return !tab.preview && !tab.terminal && !fs::is_sidebar_section_location(tab.location);
}

bool has_side_details(const Tab& tab) {
  return tab.view_mode == fs::ViewMode::Details || tab.view_mode == fs::ViewMode::Icons;
}

bool side_details_shown(const Tab& tab) {
  return has_side_details(tab) && !tab.preview_hidden && tab.preview_feed_mark == 0;
}

}  // namespace quorin::ui
