#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/views/details/details_list_geometry.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// What lies under a pane-local point of a pane's icons view laid out in a
// pane of `width` × `height` less its bottom band: a group header (the
// pinned one first), an item's cell, or nothing. Read from the same layout
// the icons painter uses, so the item found is the one drawn there.
RowHit icons_item_at(const Pane& pane, float width, float height, float x, float y);

// The items whose cells a pane-local rectangle meets, in row order; only
// the grid rows of the rectangle's vertical span are visited.
std::vector<std::size_t> icons_items_in(const Pane& pane, float width, float height, const Rect& band);

// The side of an icon cell's check box, drawn 5 px inside its top-left
// corner, and the icon strip at the start of a list-style cell.
inline constexpr float kCellCheckBox = 14.0F;
inline constexpr float kListCellCheckZone = 26.0F;
// Item `row`'s cell in pane-local coordinates; none past the rows.
std::optional<Rect> icons_item_rect(const Pane& pane, float width, float height, std::size_t row);
// Where item `row`'s name lies in pane-local coordinates, as the cell
// painters place it: the name line under a grid cell's icon or an arranged
// cell's picture (at least 40 px wide, 18 px high, centred on the cell),
// the name beside a list-style cell's icon. None past the rows or when the
// name lies wholly outside the view's list area.
std::optional<Rect> icons_item_name_rect(const Pane& pane, float width, float height, std::size_t row);
// Whether a pane-local point lies on the browse-archive chip after item
// `row`'s name (and tag dots), as the cell painters place it: on the name
// line of a cell with a picture, anywhere down a list-style cell. Never for
// an item that cannot be browsed as an archive or whose name is not shaped.
bool icons_archive_chip_hit(const Pane& pane, float width, float height, std::size_t row, float x, float y);

// Whether a pane-local point lies on the check zone of item `row`: the
// check box of an icon cell, the icon strip of a list-style cell.
bool icons_item_check_hit(const Pane& pane, float width, float height, std::size_t row, float x, float y);

}  // namespace quorin::ui
