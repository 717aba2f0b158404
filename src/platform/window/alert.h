#pragma once

#include <string_view>

namespace quorin::platform {

// Shows a critical alert and waits until the user dismisses it. The texts go
// to the dialog tool as plain arguments (never through a shell, never read as
// markup); without a dialog tool they go to standard error.
void show_critical_alert(std::string_view title, std::string_view message);

}  // namespace quorin::platform
