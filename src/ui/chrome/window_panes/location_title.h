#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "ui/kit/labels/tab_label.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// The short title of a location in breadcrumbs, menus and tooltips: the UI
// names of This PC and the virtual locations, a tag's name, the last part
// inside an archive, else the path's last component ("/" for the root).
// Reads only the text and the tag names; never the file system.
std::string location_title(std::string_view location, const ui::TabContext& ctx);

// The full text of a location for a tooltip or a path field: a plain path
// as it is; for This PC, the virtual locations and archive locations the
// titles of the chain from the top down to it, joined by " › " (empty for
// This PC).
std::string location_display_path(std::string_view location, const ui::TabContext& ctx);

// The titles of the history drop-down's rows, one per history entry of the
// active tab: as location_title, except that preview, terminal, sidebar
// section and device locations are titled by their path rule, and a path
// without a last component keeps its whole text.
std::vector<std::string> history_dropdown_titles(const Tab& tab, const ui::TabContext& ctx);

// The drop-down's shaped row labels while it is open (shaped by the
// context's shaper, one line up to 4096 px wide); none while it is closed.
std::optional<std::vector<ui::TabLabel>> history_dropdown_labels(const Pane& pane, const ui::TabContext& ctx);

}  // namespace quorin::ui
