#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Items of a grid gliding from where they were drawn into a new slot after
// the grid reflowed (a sort, a resize, an item gone). Slots are in the
// view's own coordinates (unscrolled), so scrolling moves nothing.

// An item's travel: linear from `from` to `to` as `progress` runs to 1.
struct ItemMove {
  Rect from;
  Rect to;
  float progress = 1.0F;
  bool done = true;
  bool operator==(const ItemMove&) const = default;
};

// Every item the view drew last frame, by its path.
struct ItemMoves {
  std::map<std::string, ItemMove, std::less<>> items;
};

// An item's slot as the view lays it out this frame.
struct DrawnSlot {
  std::string_view path;
  Rect slot;
};

// A full travel takes 0.18 s; it lands within 1e-4; a slot or size that
// differs by no more than 0.05 px is the same slot.
inline constexpr float kItemMoveDuration = 0.18F;
inline constexpr float kItemMoveEpsilon = 1e-4F;
inline constexpr float kItemSlotTolerance = 0.05F;

// Where an item is drawn now: its slot once arrived, else on its way.
Rect drawn_rect(const ItemMove& move);
// Where the item with this path is drawn; `slot` when the table has no
// travel for it.
Rect drawn_rect(const ItemMoves& moves, std::string_view path, const Rect& slot);

// One frame of every running travel (frame time `dt`); arrived ones are
// marked done. True while one still moves.
bool animate_item_moves(ItemMoves& moves, float dt);

// The table follows the slots drawn this frame: an item new to it takes
// its slot at rest; an item whose slot or size changed starts a new travel
// from where it is drawn now (or, with `at_once`, takes its slot at rest,
// for reflows another animation already moves); items not drawn go. True
// when a travel started.
bool sync_item_moves(ItemMoves& moves, std::span<const DrawnSlot> slots, bool at_once = false);

}  // namespace quorin::ui
