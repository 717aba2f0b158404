#pragma once

#include "ui/details/details_list_geometry.h"
#include "ui/panes/pane.h"

namespace quorin::ui {

// What lies under a pane-local point of a pane's icons view laid out in a
// pane of `width` × `height` less its bottom band: a group header (the
// pinned one first), an item's cell, or nothing. Read from the same layout
// the icons painter uses, so the item found is the one drawn there.
RowHit icons_item_at(const Pane& pane, float width, float height, float x, float y);

}  // namespace quorin::ui
