#pragma once

#include <concepts>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Runs `leaf` on every pane of the tree in tree order: all panes of a
// split's first child before those of its second. Only first children
// recurse; second children are followed in a loop, so a long chain of
// splits costs no stack. The leaf body keeps its own state (a flag to OR
// into, a list to append to, a slot to fill once), so a walk that looks for
// "the first pane that ..." keeps the earliest match in tree order.
template <typename Node, typename Fn>
  requires std::same_as<std::remove_const_t<Node>, PaneNode>
void walk_panes(Node& root, Fn&& leaf) {
  Node* node = &root;
  while (auto* split = node->split()) {
    walk_panes(*split->first, leaf);
    node = split->second.get();
  }
  leaf(*node->leaf());
}

// Runs `body` on every tab of every pane, panes in tree order and tabs in
// their order within a pane.
template <typename Node, typename Fn>
  requires std::same_as<std::remove_const_t<Node>, PaneNode>
void walk_tabs(Node& root, Fn&& body) {
  walk_panes(root, [&](auto& pane) {
    for (auto& tab : pane.tabs) body(tab);
  });
}

// The first pane in tree order that satisfies `pred`; null when none does.
template <typename Node, typename Pred>
  requires std::same_as<std::remove_const_t<Node>, PaneNode>
auto* first_pane_where(Node& root, Pred&& pred) {
  decltype(root.leaf()) found = nullptr;
  walk_panes(root, [&](auto& pane) {
    if (found == nullptr && pred(pane)) found = &pane;
  });
  return found;
}

// Whether some pane satisfies `pred` (every pane is asked).
template <typename Pred>
bool any_pane(const PaneNode& root, Pred&& pred) {
  bool any = false;
  walk_panes(root, [&](const Pane& pane) { any |= static_cast<bool>(pred(pane)); });
  return any;
}

// Whether some tab satisfies `pred`.
template <typename Pred>
bool any_tab(const PaneNode& root, Pred&& pred) {
  bool any = false;
  walk_tabs(root, [&](const Tab& tab) { any = any || static_cast<bool>(pred(tab)); });
  return any;
}

}  // namespace quorin::ui
