#pragma once

#include <span>
#include <string>

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Every tab of the window whose location lies inside one of the archives
// lists its location again in place (after a password opened them, their
// listings were dropped and are read anew). True when a tab was listed.
bool relist_tabs_in_archives(const WindowPanes& panes, std::span<const std::string> archives,
                             const ui::TabContext& ctx);

}  // namespace quorin::ui
