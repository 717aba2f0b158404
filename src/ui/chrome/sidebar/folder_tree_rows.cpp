/*
 * Builds the rows of folder trees nested under sidebar rows from what the directory tree knows at
 * that moment. A plain row naming a real folder becomes a root, and its open descendants follow
 * through a recursion that hands the same context down. Children or expanders not known yet are
 * requested, and the rows are built without them. On a refresh, update_node_row renews the node id
 * by path, and append_child_rows starts from the id the row carries.
 */
#include "ui/chrome/sidebar/folder_tree_rows.h"

#include "text/shape_text.h"

namespace quorin::ui {
namespace {

// Stays at 255 instead of wrapping to 0, since a wrapped depth would pass the limit check in
// add_child_rows and the recursion would go on.
std::uint8_t deeper(std::uint8_t depth) { return depth == 255 ? depth : static_cast<std::uint8_t>(depth + 1); }

ExpanderState open_or_closed(const std::function<bool(fs::TreeNodeId)>& is_expanded, fs::TreeNodeId node) {
  return is_expanded && is_expanded(node) ? ExpanderState::Expanded : ExpanderState::Collapsed;
}

bool shows_children(const TreeContext& context, fs::TreeNodeId node) {
  // A folding node may already have left the expanded set, so the animating node counts as open
  // too. An empty `animating` equals no node.
  return (context.is_expanded && context.is_expanded(node)) || context.animating == node;
}

std::uint8_t expander_byte(ExpanderState state) { return static_cast<std::uint8_t>(state); }

}  // namespace

TreeContext sidebar_tree_context(const Sidebar& s, SidebarSectionKind kind) {
  // The lambda refers to the sidebar and reads the set when called, so the context must not
  // outlive the sidebar.
  TreeContext context{.is_expanded = [&s](fs::TreeNodeId node) { return s.expanded_nodes.contains(node); }};
  const SidebarRowKey key = s.expansion.key;
  // The running animation may belong to something else: bookmark folders use key kind 1 with a
  // folder id, which must not be taken for a node id. The section has to match as well, because
  // the expanded set is shared and the same node can appear in another section.
  if (key.key_kind() == 2 && row_key_section(key) == kind) context.animating = key.id();
  return context;
}

std::optional<AttachedTree> attach_folder_tree(fs::DirTree& tree, text::FontContext& fonts, std::string_view path,
                                               std::uint8_t row_depth, const TreeContext& context) {
  const auto node = tree.node_id(path);
  if (!node) return std::nullopt;
  AttachedTree attached{.node = *node,
                        .expander = node_expander_state(tree, context.is_expanded, *node),
                        .count_label = child_count_label(tree, fonts, *node),
                        .rows = {}};
  add_child_rows(attached.rows, tree, fonts, context, *node, deeper(row_depth));
  return attached;
}

void attach_last_row(std::vector<SidebarRow>& rows, fs::DirTree& tree, text::FontContext& fonts,
                     const TreeContext& context) {
  if (rows.empty() || rows.back().tree_kind != TreePayloadKind::None) return;
  // The children are gathered in a vector of their own, so the path view into `rows` stays valid
  // during the call.
  auto attached = attach_folder_tree(tree, fonts, rows.back().path, rows.back().depth, context);
  if (!attached) return;
  // This reference holds only until the loop below, whose push_back may reallocate `rows`, so the
  // root is filled in completely first.
  SidebarRow& row = rows.back();
  row.tree_kind = TreePayloadKind::Root;
  row.node_id = attached->node;
  row.expander = expander_byte(attached->expander);
  row.count_label = std::move(attached->count_label);
  for (SidebarRow& child : attached->rows) rows.push_back(std::move(child));
}

std::optional<text::TextLayout> child_count_label(fs::DirTree& tree, text::FontContext& fonts, fs::TreeNodeId node) {
  const auto children = tree.children(node);
  if (!children || !children->list || children->list->empty()) return std::nullopt;
  return text::shape_ui_text(fonts, "+" + std::to_string(children->list->size()), text::LABEL_WIDTH_LIMIT);
}

void add_child_rows(std::vector<SidebarRow>& rows, fs::DirTree& tree, text::FontContext& fonts,
                    const TreeContext& context, fs::TreeNodeId parent, std::uint8_t depth) {
  if (depth > kMaxRowDepth || !shows_children(context, parent)) return;
  const auto children = tree.children(parent);
  if (!children || !children->list) {
    // The rows come with the next refresh after the reader answers.
    tree.request_children(parent);
    return;
  }
  // The list is shared: the reader may replace it, never change it.
  for (const fs::TreeChild& child : *children->list) {
    const auto node = tree.node_id(child.path);
    if (!node) continue;
    SidebarRow row{.label = text::shape_ui_text(fonts, child.name, text::LABEL_WIDTH_LIMIT),
                   .count_label = child_count_label(tree, fonts, *node),
                   .path = child.path};
    row.tree_kind = TreePayloadKind::Child;
    row.node_id = *node;
    row.expander = expander_byte(node_expander_state(tree, context.is_expanded, *node));
    row.depth = depth;
    rows.push_back(std::move(row));
    // Recursing right after the push puts descendants before the next sibling: an open A holding
    // A1, followed by B, gives A, A1, B.
    add_child_rows(rows, tree, fonts, context, *node, deeper(depth));
  }
}

ExpanderState node_expander_state(fs::DirTree& tree, const std::function<bool(fs::TreeNodeId)>& is_expanded,
                                  fs::TreeNodeId node) {
  if (const auto children = tree.children(node)) {
    // An answer that carries no list counts as having no sub-folders.
    if (!children->list || children->list->empty()) return ExpanderState::NoSubfolders;
    return open_or_closed(is_expanded, node);
  }
  if (const auto has = tree.has_subfolders(node)) {
    return *has ? open_or_closed(is_expanded, node) : ExpanderState::NoSubfolders;
  }
  // The reader skips the probe when an answer or the children arrived
  // meanwhile, or it was asked already.
  tree.request_probe(node);
  return open_or_closed(is_expanded, node);
}

void DirTreeRows::update_node_row(SidebarRow& row) {
  if (row.tree_kind == TreePayloadKind::None) return;
  const auto node = tree_.node_id(row.path);
  // A path without a node id leaves the row with its previous id, expander and label.
  if (!node) return;
  row.node_id = *node;
  // No animating node is needed here, as the expander follows the expanded set alone. A node with
  // sub-folders that is folding reads as collapsed while append_child_rows still supplies its
  // rows.
  const TreeContext context{.is_expanded = [this](fs::TreeNodeId n) { return sidebar_.expanded_nodes.contains(n); }};
  row.expander = expander_byte(node_expander_state(tree_, context.is_expanded, *node));
  row.count_label = child_count_label(tree_, fonts_, *node);
}

void DirTreeRows::append_child_rows(const SidebarRow& row, SidebarSectionKind section, std::vector<SidebarRow>& out) {
  if (row.tree_kind == TreePayloadKind::None) return;
  add_child_rows(out, tree_, fonts_, sidebar_tree_context(sidebar_, section), row.node_id, deeper(row.depth));
}

}  // namespace quorin::ui
