#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "fs/listing/icon_key.h"
#include "ui/views/file_view/tab_context.h"
#include "store/settings/column_set.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Walks the frame runs over the window's panes.

// Each pane's active tab keeps start-page hints only while it shows the
// start page, and builds them again when they were made for another key-map
// revision or language.
void refresh_welcome_pages(PaneNode& root, const ui::TabContext& ctx, std::uint64_t keymap_revision);

// Each pane's active tab in the columns view runs its breadcrumb down to its
// active column's folder. True when a trail changed.
bool sync_column_breadcrumbs(PaneNode& root, const ui::TabContext& ctx);

}  // namespace quorin::ui
