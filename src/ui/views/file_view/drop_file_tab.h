#pragma once

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Releases a tab taken out of its pane: its listing and every sub-folder
// load are cancelled first, so no late result can reach it.
void drop_file_tab(Tab tab);

}  // namespace quorin::ui
