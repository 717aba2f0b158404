#pragma once

#include <cstddef>
#include <vector>

#include "store/settings/sidebar_record.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// Starts showing (expanding) or hiding a row's children; an animation
// already running for an equal key keeps its progress.
void start_row_expansion(Sidebar& s, SidebarRowKey key, std::size_t row_hint, bool expanding);

// One frame of the sidebar's animations: show/hide, width, panel weights,
// panel collapse and row expansion. `animate` off snaps every value at
// once. True while anything still moves.
bool step_sidebar(Sidebar& s, float dt, bool animate);

// What the folder trees give the rows that stand for their nodes.
class SidebarTreeRows {
 public:
  virtual ~SidebarTreeRows() = default;
  // Recomputes the row's expander and icon from the folder tree.
  virtual void update_node_row(SidebarRow& row) = 0;
  // Appends the rows under the node (depth + 1, each followed by its own
  // shown children).
  virtual void append_child_rows(const SidebarRow& row, SidebarSectionKind section, std::vector<SidebarRow>& out) = 0;
};

// Rebuilds the folder-tree child rows of a section, or of every section
// but Tags and Layouts.
void refresh_tree_rows(Sidebar& s, std::size_t section, SidebarTreeRows& trees);
void refresh_all_tree_rows(Sidebar& s, SidebarTreeRows& trees);

// The panels, widths, section order, open flag and collapsed mask as the
// session keeps them, and back. A stored layout that does not fit the
// sections leaves the panels as they were.
store::SidebarRecord capture_sidebar_state(const Sidebar& s);
void restore_sidebar_state(Sidebar& s, const store::SidebarRecord& record);
// The part of a record the settings keep (open flag, widths, section order);
// the panels stay the window's own.
void restore_sidebar_settings(Sidebar& s, const store::SidebarRecord& record);

}  // namespace quorin::ui
