#pragma once

#include <string>
#include <vector>

#include "app/app_window.h"

namespace quorin::app {

// The "text/uri-list" body offered for dragged paths: one "file://" URI a
// path, every byte a URI path may not hold percent-encoded (so a newline
// or "%" in a name cannot break the list), each line ended by CRLF.
std::string drag_out_uri_list(const std::vector<std::string>& paths);

// The deferred drag-out of the window event: hands the paths to the window
// system as a drag of files that other programs may copy. The session runs
// on its own; the last one is kept until the next drag-out replaces it.
// An empty list, or a window with no window-system window, only redraws.
void start_drag_out(AppWindow& window, std::vector<std::string> paths);

}  // namespace quorin::app
