#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Lookups, depth first, first child before second.
Pane* find_pane(PaneNode& root, std::uint32_t pane_id);
const Pane* find_pane(const PaneNode& root, std::uint32_t pane_id);
PaneSplit* find_split(PaneNode& root, std::uint32_t split_id);
const PaneSplit* find_split(const PaneNode& root, std::uint32_t split_id);
Pane& first_leaf(PaneNode& node);
const Pane& first_leaf(const PaneNode& node);
bool contains_pane(const PaneNode& node, std::uint32_t pane_id);
// Appends every pane id in tree order.
void collect_pane_ids(const PaneNode& root, std::vector<std::uint32_t>& ids);

// The number of slots of the node's chain in a direction: both children of
// a split of that direction count, a leaf or a differently split subtree
// is one slot.
std::size_t chain_leaf_count(const PaneNode& node, SplitDirection direction);
// The size of the largest chain holding the split; none when it is gone.
std::optional<std::size_t> split_chain_size(const PaneNode& root, std::uint32_t split_id);
// Where the split lies in the content rectangle (shown ratios, no swap).
std::optional<Rect> split_node_rect(const PaneNode& root, std::uint32_t split_id, const Rect& content);

// Splits the pane: a new pane on the location of its active tab becomes
// the second child (right or below). The new pane takes the counter's
// value and the split the next; the counter moves on by 2. `width` is the
// window's pane-area width. Gives the new pane's id.
std::optional<std::uint32_t> split_pane(PaneNode& root, std::uint32_t pane_id, SplitDirection direction,
                                        std::uint32_t& counter, float width, const ui::TabContext& ctx);

// Puts a ready pane beside the target pane (after it, or before it), sliding
// in from no room. A pane with nowhere to go is released; false then.
bool insert_pane_beside(PaneNode& root, std::uint32_t target_pane_id, SplitDirection direction, bool after,
                        Pane new_pane, std::uint32_t& counter);

// Puts a ready pane into the chain of a split, right after that split's
// first child. A pane with nowhere to go is released; false then.
bool insert_into_split_chain(PaneNode& root, std::uint32_t split_id, Pane new_pane, std::uint32_t& counter);

// Gives every slot of the node's chain the same share (target ratios only).
void equalize_chain(PaneNode& node, SplitDirection direction);
// Evens out the chain of that direction that holds the pane.
void equalize_chain_around(PaneNode& root, std::uint32_t pane_id, SplitDirection direction);

// Removes the pane with its tabs; the root pane is never removed. Gives the
// id of the pane that should take the focus.
std::optional<std::uint32_t> remove_pane(PaneNode& root, std::uint32_t pane_id);

// Exchanges a split's children; the layout slides them past each other.
void swap_split_children(PaneSplit& split);

// Moves a split's divider to the pointer: `along` is the pointer position
// minus the split's origin in its direction, `extent` the split's size in
// it; the ratio stays within lo..hi. False when the ratio moved by less than
// 0.0005.
bool drag_split_divider(PaneSplit& split, float along, float extent, float lo = kMinRatio, float hi = kMaxRatio);

}  // namespace quorin::ui
