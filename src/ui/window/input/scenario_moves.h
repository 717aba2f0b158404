#pragma once

#include <string>

#include "ui/window/state/window_host.h"

namespace quorin::ui {

// What the frames benchmark's scenarios do to a window, one step before a
// frame; each step goes on from where the last one left the focused tab.

// The focused tab shows the file's folder in the columns view, then opens
// the file in its first column once the folder lists it.
void step_file_in_columns(const WindowContext& w, const std::string& file);

// The focused tab lists `folder` and scrolls its details list to `fraction`
// of the content height; from 1 on it leaves for `away`.
void step_scroll_through(const WindowContext& w, const std::string& folder, double fraction, const std::string& away);

// The focused tab enters `folder`; once its rows are there it enters
// `away`, and once that is listed `folder` again, so every step of a long
// run comes during or right after a navigation into `folder`.
void step_enter_and_leave(const WindowContext& w, const std::string& folder, const std::string& away);

// The focused tab lists `folder`; once it is listed, every step moves the
// cursor one row down, as a fresh press of the bound key does.
void step_cursor_down(const WindowContext& w, const std::string& folder);

// A terminal tab opens in `folder` with the default shell; once its shell
// runs, it is replaced by `yes`.
void step_terminal_flood(const WindowContext& w, const std::string& folder);

}  // namespace quorin::ui
