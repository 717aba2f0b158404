#pragma once

#include <string_view>

#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// An item just made in the focused pane's folder: the pane lists its
// folder again, the item becomes the only selected item and the cursor,
// and its name opens for typing.
void select_created_item(UiState& ui, std::string_view path, const ui::TabContext& ctx, text::FontContext& fonts);

}  // namespace quorin::ui
