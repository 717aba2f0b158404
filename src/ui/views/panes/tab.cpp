/*
 * Tells ordinary folder tabs from previews, terminals and sidebar sections.
 */
#include "ui/views/panes/tab.h"

#include "fs/locations/location.h"

namespace quorin::ui {

bool is_plain_folder_tab(const Tab& tab) {
  return !tab.preview && !tab.terminal && !fs::is_sidebar_section_location(tab.location);
}

}  // namespace quorin::ui
