#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The items of the folder picker's own menus: "picker_delete" moves the
// targets to the Trash, "picker_new_folder" makes "untitled folder" (or the
// next free numbered name) in the first target and opens its name for
// editing, "picker_refresh" lists the focused pane again. False for other
// ids.
bool run_picker_command(const WindowContext& w, std::string_view id, const std::vector<std::string>& targets);

}  // namespace quorin::ui
