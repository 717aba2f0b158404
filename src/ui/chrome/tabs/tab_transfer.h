#pragma once

#include <string>
#include <vector>

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// A tab dragged out of its window, waiting for the application to put it
// into the window under the pointer (or a new one). Its sub-folder loads
// were cancelled here; `child_load_folders` are the folders to load again
// where it lands. `close_source` tells that it was the window's last tab
// (its pane was the root and got a start page in its place): the window it
// left closes once the tab has landed.
struct PendingTabTransfer {
  Tab tab;
  std::vector<std::string> child_load_folders;
  bool close_source = false;
};

}  // namespace quorin::ui
