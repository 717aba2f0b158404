#pragma once

#include <cstdint>

namespace quorin::ui {

// What the folder picker was opened for; each purpose has its own texts
// and its own effect on confirm.
enum class FolderPickerPurpose : std::uint8_t {
  new_tab = 0,     // the starting folder of new tabs
  extract = 1,     // where a remembered archive is extracted
  pane_dir = 2,    // the folder of a layout template's pane slot
  vis_scope = 3,   // the scope of a hide rule
  plugin_zip = 4,  // a plug-in package file to install
};

}  // namespace quorin::ui
