#pragma once

#include <string>

#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/terminal_session.h"

namespace quorin::ui {

// A terminal tab with an 80 x 24 session of that shell in that folder, not
// started yet.
Tab new_terminal_tab(const ui::TabContext& ctx, ShellProfile profile, std::string working_folder);

}  // namespace quorin::ui
