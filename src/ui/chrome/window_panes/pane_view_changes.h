#pragma once

#include <cstddef>
#include <cstdint>

#include "fs/tabs/view_enums.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// Sets the active tab's view mode (a preview tab keeps its own) and starts
// the view transition when the mode changed.
void set_view_mode_active_tab(Pane& pane, fs::ViewMode mode);

// The sort menu: the current key reverses the order without a transition;
// another key keeps the order, rebuilds, remembers the view and slides the
// rows in the direction of the key's place in the menu.
void sort_pane_by(Pane& pane, fs::SortKey key);
// The same through the tab's own rule (a new key starts ascending).
void set_sort_key_animated(Pane& pane, fs::SortKey key);

// The group menu: the current grouping again switches grouping off.
void choose_group_by(Pane& pane, fs::GroupBy group_by);
// The toggle-grouping action: off, remembering the grouping, or back on.
void toggle_grouping(Pane& pane);
// The view-variant menu: the current variant again selects variant 0.
void choose_view_variant(Pane& pane, std::uint8_t variant);
// The layout button: a variant other than the grid is remembered and the
// grid (0) comes; on the grid the remembered variant comes back.
void toggle_view_variant(Pane& pane);

}  // namespace quorin::ui
