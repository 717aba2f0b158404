/*
 * Finds, inserts, removes and resizes the panes of a tree whose inner nodes own two children each.
 * Edits rewrite nodes in place: a leaf that gets a neighbour becomes a split, and a split that
 * loses a pane becomes its other child. The root therefore stays the same object while panes move
 * between nodes, so pane pointers taken before an insertion or removal must be looked up again.
 * Ids for new splits come from the caller's counter.
 */
#include "ui/views/file_view/pane_tree.h"

#include <algorithm>
#include <cmath>

#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/view_settings.h"
#include "ui/views/file_view/drop_file_tab.h"
#include "ui/views/file_view/split_geometry.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Releases a pane that found no place in the tree, cancelling its tabs' work.
void release_pane(Pane pane) {
  for (Tab& tab : pane.tabs) drop_file_tab(std::move(tab));
}

// One body serves const and mutable trees. The leaf case comes first so that the return type is
// already deduced when the recursive calls need it.
template <typename Node>
auto* find_pane_in(Node& node, std::uint32_t pane_id) {
  if (auto* leaf = node.leaf()) return leaf->id == pane_id ? leaf : nullptr;
  auto* split = node.split();
  // Children are reached through unique_ptr, which drops the constness.
  auto* found = find_pane_in(static_cast<Node&>(*split->first), pane_id);
  return found != nullptr ? found : find_pane_in(static_cast<Node&>(*split->second), pane_id);
}

template <typename Node>
auto* find_split_in(Node& node, std::uint32_t split_id) {
  using Split = std::remove_pointer_t<decltype(node.split())>;
  Split* split = node.split();
  // The null is cast because a bare nullptr gives the deduced return type no pointer type to work
  // with.
  if (split == nullptr) return static_cast<Split*>(nullptr);
  if (split->split_id == split_id) return split;
  Split* found = find_split_in(static_cast<Node&>(*split->first), split_id);
  return found != nullptr ? found : find_split_in(static_cast<Node&>(*split->second), split_id);
}

// The nodes from `node` down to the node for which `is_target` holds.
template <typename Pred>
bool path_to(PaneNode& node, Pred is_target, std::vector<PaneNode*>& path) {
  // A node is pushed before it is tested, so a hit leaves the target at the back with its
  // ancestors in front of it. A subtree without the target pops itself again and leaves the path
  // unchanged.
  path.push_back(&node);
  if (is_target(node)) return true;
  if (PaneSplit* split = node.split()) {
    if (path_to(*split->first, is_target, path) || path_to(*split->second, is_target, path)) return true;
  }
  path.pop_back();
  return false;
}

// The target share is an even half; current_ratio sets where the shown share starts. 0.5 shows the
// split settled at once, while 0 or 1 starts one child without room.
PaneSplit make_split(PaneNode first, PaneNode second, std::uint32_t split_id, SplitDirection direction,
                     float current_ratio) {
  PaneSplit split;
  split.first = std::make_unique<PaneNode>(std::move(first));
  split.second = std::make_unique<PaneNode>(std::move(second));
  split.split_id = split_id;
  split.ratio = 0.5F;
  split.current_ratio = current_ratio;
  split.direction = direction;
  return split;
}

std::optional<Rect> split_rect_in(const PaneNode& node, std::uint32_t split_id, const Rect& rect) {
  const PaneSplit* split = node.split();
  if (split == nullptr) return std::nullopt;
  // The rectangle is returned before the split's own share is applied, so only the shares of its
  // ancestors matter.
  if (split->split_id == split_id) return rect;
  const SplitRects parts = split_rects(rect, split->direction, shown_share(*split));
  if (auto found = split_rect_in(*split->first, split_id, parts.first)) return found;
  return split_rect_in(*split->second, split_id, parts.second);
}

}  // namespace

Pane* find_pane(PaneNode& root, std::uint32_t pane_id) { return find_pane_in(root, pane_id); }
const Pane* find_pane(const PaneNode& root, std::uint32_t pane_id) { return find_pane_in(root, pane_id); }
PaneSplit* find_split(PaneNode& root, std::uint32_t split_id) { return find_split_in(root, split_id); }
const PaneSplit* find_split(const PaneNode& root, std::uint32_t split_id) { return find_split_in(root, split_id); }

Pane& first_leaf(PaneNode& node) {
  PaneNode* at = &node;
  while (PaneSplit* split = at->split()) at = split->first.get();
  return *at->leaf();
}

// The cast only reuses the mutable overload, which writes nothing; the result is const again.
const Pane& first_leaf(const PaneNode& node) { return first_leaf(const_cast<PaneNode&>(node)); }

bool contains_pane(const PaneNode& node, std::uint32_t pane_id) { return find_pane(node, pane_id) != nullptr; }

void collect_pane_ids(const PaneNode& root, std::vector<std::uint32_t>& ids) {
  if (const Pane* leaf = root.leaf()) {
    ids.push_back(leaf->id);
    return;
  }
  collect_pane_ids(*root.split()->first, ids);
  collect_pane_ids(*root.split()->second, ids);
}

// For A beside a split of B and a stacked pair C over D, the side-by-side count is 1 + (1 + 1) =
// 3, as the stacked pair is one slot.
std::size_t chain_leaf_count(const PaneNode& node, SplitDirection direction) {
  const PaneSplit* split = node.split();
  if (split == nullptr || split->direction != direction) return 1;
  return chain_leaf_count(*split->first, direction) + chain_leaf_count(*split->second, direction);
}

std::optional<std::size_t> split_chain_size(const PaneNode& root, std::uint32_t split_id) {
  std::vector<PaneNode*> path;
  const auto is_split = [&](const PaneNode& n) { return n.split() != nullptr && n.split()->split_id == split_id; };
  if (!path_to(const_cast<PaneNode&>(root), is_split, path)) return std::nullopt;
  const SplitDirection direction = path.back()->split()->direction;
  // Climbs while the parent divides in the same direction. In A | (B | C), asking for the inner
  // split reaches the outer one and gives 3. Everything above the path's last node is a split, so
  // split() is not null here.
  std::size_t top = path.size() - 1;
  while (top > 0 && path[top - 1]->split()->direction == direction) --top;
  return chain_leaf_count(*path[top], direction);
}

std::optional<Rect> split_node_rect(const PaneNode& root, std::uint32_t split_id, const Rect& content) {
  return split_rect_in(root, split_id, content);
}

std::optional<std::uint32_t> split_pane(PaneNode& root, std::uint32_t pane_id, SplitDirection direction,
                                        std::uint32_t& counter, float width, const ui::TabContext& ctx) {
  std::vector<PaneNode*> path;
  const auto is_leaf = [&](const PaneNode& n) { return n.leaf() != nullptr && n.leaf()->id == pane_id; };
  if (!path_to(root, is_leaf, path)) return std::nullopt;
  PaneNode& node = *path.back();
  // This refers into the leaf, so it must be read before the leaf is moved out below.
  const Tab& old_tab = active_tab(*node.leaf());

  Tab tab = ui::file_tab_from_session(ctx, old_tab.location);
  tab.folder_views_off = old_tab.folder_views_off;
  ui::reapply_folder_view(tab);

  // A counter of 7 gives pane 7 and split 8 and leaves 9.
  const std::uint32_t new_id = counter;
  const std::uint32_t split_id = counter + 1;
  counter += 2;
  // Side by side, the divider comes off before halving: a width of 1002 gives 500. Stacked panes
  // keep the full width.
  const float pane_width =
      direction == SplitDirection::Stacked ? width : std::max((width - kDividerThickness) * 0.5F, 0.0F);
  // The old pane moves into a node of its own, because its present node is about to hold the split
  // that owns it.
  PaneNode old_leaf{std::move(*node.leaf())};
  node.value = make_split(std::move(old_leaf), PaneNode{new_pane(new_id, std::move(tab), pane_width)}, split_id,
                          direction, 0.5F);
  return new_id;
}

bool insert_pane_beside(PaneNode& root, std::uint32_t target_pane_id, SplitDirection direction, bool after,
                        Pane new_pane, std::uint32_t& counter) {
  PaneNode* node = &root;
  // Each step enters only a child that contains the target, so the check after the loop can fail
  // only when the root is itself a leaf.
  while (PaneSplit* split = node->split()) {
    if (contains_pane(*split->first, target_pane_id)) {
      node = split->first.get();
    } else if (contains_pane(*split->second, target_pane_id)) {
      node = split->second.get();
    } else {
      release_pane(std::move(new_pane));
      return false;
    }
  }
  if (node->leaf()->id != target_pane_id) {
    release_pane(std::move(new_pane));
    return false;
  }
  PaneNode target{std::move(*node->leaf())};
  PaneNode added{std::move(new_pane)};
  // The counter moves only once the target is found; a failed insertion uses up no id.
  const std::uint32_t split_id = counter++;
  // The new pane starts with a shown share of 0 on either side: placed after, the target holds
  // 1.0; placed before, the new first child holds 0.0. The even target ratio then makes room for
  // it.
  node->value = after ? make_split(std::move(target), std::move(added), split_id, direction, 1.0F)
                      : make_split(std::move(added), std::move(target), split_id, direction, 0.0F);
  return true;
}

bool insert_into_split_chain(PaneNode& root, std::uint32_t split_id, Pane new_pane, std::uint32_t& counter) {
  PaneSplit* split = find_split(root, split_id);
  if (split == nullptr) {
    release_pane(std::move(new_pane));
    return false;
  }
  // A | B becomes A | (N | B): the outer share stays as it is, and the new pane N takes its room
  // from the old second child alone.
  PaneNode old_second = std::move(*split->second);
  split->second = std::make_unique<PaneNode>(
      make_split(PaneNode{std::move(new_pane)}, std::move(old_second), counter++, split->direction, 0.0F));
  return true;
}

void equalize_chain(PaneNode& node, SplitDirection direction) {
  PaneNode* at = &node;
  while (PaneSplit* split = at->split()) {
    if (split->direction != direction) return;
    const auto a = static_cast<float>(chain_leaf_count(*split->first, direction));
    const auto b = static_cast<float>(chain_leaf_count(*split->second, direction));
    // Each split shares by slot count. In A | (B | C) the outer ratio becomes 1/3 and the inner
    // 1/2, so each slot gets a third. The clamp takes effect once one side holds less than a
    // twentieth of the slots.
    split->ratio = std::min(std::max(a / (a + b), kMinRatio), kMaxRatio);
    equalize_chain(*split->first, direction);
    at = split->second.get();
  }
}

void equalize_chain_around(PaneNode& root, std::uint32_t pane_id, SplitDirection direction) {
  std::vector<PaneNode*> path;
  const auto is_leaf = [&](const PaneNode& n) { return n.leaf() != nullptr && n.leaf()->id == pane_id; };
  if (!path_to(root, is_leaf, path)) return;
  // Walks up from the pane's parent to the first split of another direction; the node just below
  // it tops the chain. If that is the pane itself, there is nothing to even out.
  for (std::size_t k = path.size() - 1; k-- > 0;) {
    if (path[k]->split()->direction != direction) {
      equalize_chain(*path[k + 1], direction);
      return;
    }
  }
  equalize_chain(root, direction);
}

std::optional<std::uint32_t> remove_pane(PaneNode& root, std::uint32_t pane_id) {
  PaneSplit* split = root.split();
  if (split == nullptr) return std::nullopt;
  std::unique_ptr<PaneNode>* replacement = nullptr;
  std::unique_ptr<PaneNode>* removed = nullptr;
  // Only a direct leaf child can be removed here, as its sibling must take over this node. Deeper
  // panes are reached by recursion with the child as root, and a child that is a leaf ends it with
  // none.
  if (split->first->leaf() != nullptr && split->first->leaf()->id == pane_id) {
    replacement = &split->second;
    removed = &split->first;
  } else if (split->second->leaf() != nullptr && split->second->leaf()->id == pane_id) {
    replacement = &split->first;
    removed = &split->second;
  } else {
    if (auto focus = remove_pane(*split->first, pane_id)) return focus;
    return remove_pane(*split->second, pane_id);
  }
  release_pane(std::move(*(*removed)->leaf()));
  // The sibling is owned by the split stored in root, so it is moved out to a local first;
  // assigning to root destroys that split.
  PaneNode kept = std::move(**replacement);
  root = std::move(kept);
  return first_leaf(root).id;
}

// The ratio stays with the place, not the child: at 0.3 the former second child now gets 30
// percent. Progress 1 makes the layout start from the old positions.
void swap_split_children(PaneSplit& split) {
  std::swap(split.first, split.second);
  split.swap_progress = 1.0F;
  split.swap_velocity = 0.0F;
}

bool drag_split_divider(PaneSplit& split, float along, float extent, float lo, float hi) {
  // With an extent of 1002, a pointer at 300 gives 300 / 1000 = 0.3. The floor of 1 avoids
  // dividing by zero, and max(lo, hi) keeps the clamp's bounds in order.
  const float ratio = std::clamp(along / std::max(extent - kDividerThickness, 1.0F), lo, std::max(lo, hi));
  if (std::fabs(ratio - split.ratio) < 0.0005F) return false;
  split.ratio = ratio;
  // The shown share jumps along and its speed is cleared, so the divider stays under the pointer
  // instead of springing after it.
  split.current_ratio = ratio;
  split.ratio_velocity = 0.0F;
  return true;
}

}  // namespace quorin::ui
