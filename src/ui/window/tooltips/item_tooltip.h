#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/overlay/tooltip_content.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The tooltip of the item the pointer rests on, the first pane in tree
// order that has one:
// - gallery: an item whose caption is cut shows its whole name, and while
//   the rename bar gives it a new name, "→ " and that name below;
// - details (only over the name cell), icons and columns: the item's type,
//   path, modified time and size (a folder's measured size, "—" until it
//   is known), anchored on its name; while the fan of a hovered folder's
//   peek is half open or more, the peeked picture's name and its size and
//   time follow. A fan still opening shows no item tip.
// Keys hash the item's path and attributes, so a changed item gets a new
// tooltip. When the key equals `shown_key` (the tooltip on screen) only
// the key and anchor are filled: the lines are made once per item.
std::optional<TooltipContent> item_tooltip(const UiState& ui, const PaneLayout& layout, float pointer_x,
                                           float pointer_y, std::optional<std::uint64_t> shown_key);

}  // namespace quorin::ui
