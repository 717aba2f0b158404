#pragma once

#include <optional>
#include <string_view>

#include "text/font_context.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// The window rectangle of the item's name in the focused pane's view, where
// the inline editor sits: the details row's name cell, the icons view's
// name line under the icon, the gallery stage's caption, the columns view's
// row in its parent's column. None when the item is not on screen.
std::optional<Rect> focused_item_name_rect(const UiState& ui, std::string_view path, const PaneLayout& layout);

// Puts an editor over the item's name in the focused pane's view, its text
// at the size the view shapes names at, or takes its box away while the
// name is not on screen.
void place_editor_over_name(const UiState& ui, InlineEditor& editor, std::string_view path, const PaneLayout& layout,
                            text::FontContext& fonts);

// Once a frame while the inline editor is open: puts it over the item's
// name, or takes its box away while the name is not on screen.
void place_inline_rename(UiState& ui, const PaneLayout& layout, text::FontContext& fonts);

}  // namespace quorin::ui
