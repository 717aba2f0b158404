#pragma once

namespace quorin::ui {

// The UI language is not the built-in Simplified Chinese (which sets age
// texts without a gap and with its own units).
bool ui_language_is_not_zh();

// Whether this process is an administrator window, which writes no
// application files. There is no administrator mode on this system, so no
// process is one, whatever its command line holds.
constexpr bool is_admin_window() { return false; }

}  // namespace quorin::ui
