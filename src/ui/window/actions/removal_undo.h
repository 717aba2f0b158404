#pragma once

#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The Undo of a deleted tag's toast: the tag kept for undo comes back with
// its items and children, and the tabs that list tagged items list them
// again. Whether it came back (nothing was kept, or a tag with its id
// exists again).
bool undo_tag_delete(UiState& ui, const TabContext& ctx);

// The Undo of a removed bookmark's toast: the bookmark kept for undo comes
// back (see restore_removed_bookmark), config.ini is due to be written and
// the sidebar shows it at once. Whether it came back.
bool undo_bookmark_remove(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
