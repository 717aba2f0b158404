#pragma once

#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The middle button's default action at the pointer: what lies there that
// names a folder (a bookmark, a quick-bar favourite, a sidebar row, a
// navigation button or crumb, a folder row) opens as a new tab, and a tab
// under the pointer closes. Nothing while a dialog, menu or editor is
// open. True when something changed.
bool mouse_smart_open(const WindowContext& w);

}  // namespace quorin::ui
