#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "fs/tree/dir_tree.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_steps.h"

namespace quorin::ui {

// A node's expander: the row's expander byte.
enum class ExpanderState : std::uint8_t {
  Expanded = kRowExpanded,
  Collapsed = kRowCollapsed,
  NoSubfolders = kRowNoExpander,  // no expander is drawn
};

// What one section's tree needs from the window: which nodes are unfolded,
// and the node whose fold or unfold animation is running (its rows stay
// until the animation ends).
struct TreeContext {
  std::function<bool(fs::TreeNodeId)> is_expanded;
  std::optional<fs::TreeNodeId> animating{};
};

// The tree context of a section of the sidebar: its expanded set and the
// node of its running expansion animation.
TreeContext sidebar_tree_context(const Sidebar& s, SidebarSectionKind kind);

// How a freshly built section row joins the tree: its node, expander and
// count label, and the rows of its visible sub-folders (tree children, in
// depth-first order).
struct AttachedTree {
  fs::TreeNodeId node = 0;
  ExpanderState expander = ExpanderState::NoSubfolders;
  std::optional<text::TextLayout> count_label{};
  std::vector<SidebarRow> rows{};
};

// None when the path is not a real folder (a virtual place) or no id is
// left: the row stays a plain row. `row_depth` is the row's own depth.
std::optional<AttachedTree> attach_folder_tree(fs::DirTree& tree, text::FontContext& fonts, std::string_view path,
                                               std::uint8_t row_depth, const TreeContext& context);

// Makes the last row of `rows` a tree node when it is a plain row naming a
// real folder, and appends the rows of its visible sub-folders.
void attach_last_row(std::vector<SidebarRow>& rows, fs::DirTree& tree, text::FontContext& fonts,
                     const TreeContext& context);

// "+3" for a node whose 3 sub-folders are known; none when they are not
// known or there are none.
std::optional<text::TextLayout> child_count_label(fs::DirTree& tree, text::FontContext& fonts, fs::TreeNodeId node);

// Appends the rows of the node's sub-folders when it is unfolded (or
// animating), each followed by its own visible descendants; asks the reader
// for sub-folders not known yet. Rows deeper than kMaxRowDepth are not
// added.
void add_child_rows(std::vector<SidebarRow>& rows, fs::DirTree& tree, text::FontContext& fonts,
                    const TreeContext& context, fs::TreeNodeId parent, std::uint8_t depth);

// Known sub-folders decide, else a probe's answer; with neither a probe is
// asked for and the node shows an expander until it answers "none".
ExpanderState node_expander_state(fs::DirTree& tree, const std::function<bool(fs::TreeNodeId)>& is_expanded,
                                  fs::TreeNodeId node);

// The sidebar's rows over a folder tree: refreshing a section recomputes
// its node rows and unfolds them again from the tree.
class DirTreeRows : public SidebarTreeRows {
 public:
  DirTreeRows(fs::DirTree& tree, text::FontContext& fonts, const Sidebar& sidebar)
      : tree_(tree), fonts_(fonts), sidebar_(sidebar) {}
  void update_node_row(SidebarRow& row) override;
  void append_child_rows(const SidebarRow& row, SidebarSectionKind section, std::vector<SidebarRow>& out) override;

 private:
  fs::DirTree& tree_;
  text::FontContext& fonts_;
  const Sidebar& sidebar_;
};

}  // namespace quorin::ui
