/*
 * Builds small pane trees by hand, so that tests can walk known shapes and pane ids without
 * opening a window.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "ui/pane_test_support.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui::testing {

inline PaneNode leaf(std::uint32_t id, const std::string& location = "/nowhere") {
  return PaneNode{make_pane(id, location)};
}

// Takes both subtrees by value and moves them into heap nodes that the split owns.
inline PaneNode split(PaneNode first, PaneNode second) {
  PaneSplit s;
  s.first = std::make_unique<PaneNode>(std::move(first));
  s.second = std::make_unique<PaneNode>(std::move(second));
  return PaneNode{std::move(s)};
}

// ((1, (2, 3)), 4): tree order 1, 2, 3, 4.
inline PaneNode four_panes() { return split(split(leaf(1), split(leaf(2), leaf(3))), leaf(4)); }

}  // namespace quorin::ui::testing
