#pragma once

#include <optional>
#include <string_view>

#include "text/font_context.h"
#include "ui/panes/pane_layout.h"
#include "ui/rect.h"

namespace quorin::ui {

struct UiState;

// The window rectangle of the item's name cell in the focused pane's
// details view, where the inline editor sits: from after the row's indent
// and icon to the name column's right edge (at least 60 px), one row high.
// None when the item is not on screen or the view is not the details view.
std::optional<Rect> focused_item_name_rect(const UiState& ui, std::string_view path, const PaneLayout& layout);

// Once a frame while the inline editor is open: puts it over the item's
// name, or takes its box away while the name is not on screen.
void place_inline_rename(UiState& ui, const PaneLayout& layout, text::FontContext& fonts);

}  // namespace quorin::ui
