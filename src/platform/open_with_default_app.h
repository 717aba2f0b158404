#pragma once

#include <string>
#include <string_view>

#include "platform/desktop/launch_plan.h"

namespace quorin::platform {

// What opening `text` (a path or a web address) with its default
// application runs: "xdg-open" with the text, which follows the user's
// mimeapps.list, working in the text's folder when it is an absolute path.
// xdg-open reads no options after its first argument, and callers hand it
// absolute paths and addresses, so no text is taken for an option.
LaunchPlan default_app_launch(std::string_view text);

// Opens `text` with its default application on a thread of its own, which
// waits for the opener and ignores how it ended. A failure to start it is
// written as one line to standard error. A thread that cannot be started
// ends the process.
void open_with_default_app(std::string text);

// Whether the desktop's opener is installed, so that callers can tell the
// user at once instead of failing silently on the opener's thread.
bool default_opener_available();

}  // namespace quorin::platform
