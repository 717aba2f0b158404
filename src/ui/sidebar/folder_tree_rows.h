#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/tree/dir_tree.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// Tree rows go at most this many levels below a section's own row.
inline constexpr std::uint8_t kMaxTreeDepth = 16;

// What a sidebar row stands for in the folder tree.
enum class TreePayloadKind : std::uint8_t {
  Node = 0,       // a section's own row that names a real folder
  Child = 1,      // a sub-folder row under an unfolded node
  PlainPath = 2,  // a row that is not (yet) part of the tree
};

enum class ExpanderState : std::uint8_t {
  Expanded = 0,
  Collapsed = 1,
  NoSubfolders = 2,  // no expander is drawn
};

// What one section's tree needs from the window: which nodes are unfolded,
// and the node whose fold or unfold animation is running (its rows stay
// until the animation ends).
struct TreeContext {
  std::function<bool(fs::TreeNodeId)> is_expanded;
  std::optional<fs::TreeNodeId> animating{};
};

// A sub-folder row under an unfolded node, in depth-first order.
struct FolderTreeRow {
  text::TextLayout label;
  std::string path;
  fs::TreeNodeId node = 0;
  ExpanderState expander = ExpanderState::NoSubfolders;
  std::uint8_t depth = 0;
  std::optional<text::TextLayout> count_label{};
};

// How a freshly built section row joins the tree: its node, expander and
// count label, and the rows of its visible sub-folders.
struct AttachedTree {
  fs::TreeNodeId node = 0;
  ExpanderState expander = ExpanderState::NoSubfolders;
  std::optional<text::TextLayout> count_label{};
  std::vector<FolderTreeRow> rows{};
};

// None when the path is not a real folder (a virtual place) or no id is
// left: the row stays a plain row. `row_depth` is the row's own depth.
std::optional<AttachedTree> attach_folder_tree(fs::DirTree& tree, text::FontContext& fonts, std::string_view path,
                                               std::uint8_t row_depth, const TreeContext& context);

// "+3" for a node whose 3 sub-folders are known; none when they are not
// known or there are none.
std::optional<text::TextLayout> child_count_label(fs::DirTree& tree, text::FontContext& fonts, fs::TreeNodeId node);

// Appends the rows of the node's sub-folders when it is unfolded (or
// animating), each followed by its own visible descendants; asks the reader
// for sub-folders not known yet. Rows deeper than kMaxTreeDepth are not
// added.
void add_child_rows(std::vector<FolderTreeRow>& rows, fs::DirTree& tree, text::FontContext& fonts,
                    const TreeContext& context, fs::TreeNodeId parent, std::uint8_t depth);

// Known sub-folders decide, else a probe's answer; with neither a probe is
// asked for and the node shows an expander until it answers "none".
ExpanderState node_expander_state(fs::DirTree& tree, const std::function<bool(fs::TreeNodeId)>& is_expanded,
                                  fs::TreeNodeId node);

}  // namespace quorin::ui
