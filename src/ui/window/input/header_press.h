#pragma once

#include <optional>

#include "ui/window/input/bar_press.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The navigation band of a file tab: back, forward and up, the history
// button and rows, the bookmark button, breadcrumbs, their chevrons and
// subfolder rows, path editing and a preview tab's button. A press on none
// of them closes an open drop-down, or shows the deleted-folder toast for
// a folder that went away, and is then taken; else none (the welcome page
// or the view body goes on).
std::optional<bool> press_on_nav_band(const BarPress& press);

// The start page's cards: the card under the pointer runs what it carries.
// False when no card is there.
bool welcome_page_press(const BarPress& press);

// Closes the subfolder drop-down of a breadcrumb chevron; true when one was
// open.
bool close_subfolder_dropdown(Pane& pane);

// The sub-folders of a folder for its chevron's drop-down, listed now: at
// most 500, each name shaped. Nothing for a slow network location, which
// is never listed on the UI thread, nor for a listing that fails.
std::vector<SubfolderRow> list_subfolder_rows(std::string_view folder, const ui::TabContext& ctx);

}  // namespace quorin::ui
