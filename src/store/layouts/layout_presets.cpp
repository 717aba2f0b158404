/*
 * Describes the built-in layouts as small split trees and derives everything else from them. walk
 * turns a tree into rectangles for drawing, build_node turns the same tree into snapshot nodes,
 * and the pane count is read off the nodes directly. Both recursions go first child before second,
 * so the n-th rectangle and the n-th pane built belong together. A change to a tree therefore
 * reaches all three results at once.
 */
#include "store/layouts/layout_presets.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "i18n/text_lookup.h"

namespace quorin::store {
namespace {

using i18n::TextId;

// A preset's split tree in prefix order: a split is followed by its first
// child's nodes, then its second child's.
enum class NodeKind : unsigned char { Pane, SideBySide, Stacked };
// Prefix order needs no child links: where the first child's subtree ends, the second child's
// begins. Each split must be followed by two complete subtrees, since the recursions read the
// nodes without a bounds check.
struct PresetNode {
  NodeKind kind = NodeKind::Pane;
  float share = 0;  // the first child's share of a split
};

constexpr float kHalf = 0.5F;
constexpr float kThird = 1.0F / 3.0F;
constexpr float kQuarter = 0.25F;
constexpr PresetNode P{NodeKind::Pane, 0};
constexpr PresetNode h(float share) { return {NodeKind::SideBySide, share}; }
constexpr PresetNode v(float share) { return {NodeKind::Stacked, share}; }

struct Preset {
  TextId name;
  std::span<const PresetNode> tree;
};

constexpr std::array kSingle = {P};
constexpr std::array kTwoSideBySide = {h(kHalf), P, P};
constexpr std::array kTwoStacked = {v(kHalf), P, P};
// A nested share applies to what is left, not to the whole: after the first third, half of the
// remaining two thirds is again one third.
constexpr std::array kThreeColumns = {h(kThird), P, h(kHalf), P, P};
constexpr std::array kOneLeftTwoRight = {h(kHalf), P, v(kHalf), P, P};
// The second node splits the left half, its two panes follow, and the last pane is the right half.
constexpr std::array kTwoLeftOneRight = {h(kHalf), v(kHalf), P, P, P};
constexpr std::array kOneTopTwoBottom = {v(kHalf), P, h(kHalf), P, P};
constexpr std::array kTwoTopOneBottom = {v(kHalf), h(kHalf), P, P, P};
constexpr std::array kGrid = {v(kHalf), h(kHalf), P, P, h(kHalf), P, P};
// Equal columns need growing shares: 1/4 of the whole, then 1/3 of the remaining 3/4, then 1/2 of
// the remaining 1/2, each 1/4 wide.
constexpr std::array kFourColumns = {h(kQuarter), P, h(kThird), P, h(kHalf), P, P};
constexpr std::array kOneLeftThreeRight = {h(kHalf), P, v(kThird), P, v(kHalf), P, P};
constexpr std::array kOneTopThreeBottom = {v(kHalf), P, h(kThird), P, h(kHalf), P, P};

// The position in this array is the preset's index. A row left out would still compile, as an
// entry with an empty tree, so kLayoutPresetCount and the rows must change together.
const std::array<Preset, kLayoutPresetCount> kPresets = {{
    {TextId::layout_tpl_one, kSingle},
    {TextId::layout_tpl_two_lr, kTwoSideBySide},
    {TextId::layout_tpl_two_tb, kTwoStacked},
    {TextId::layout_tpl_three_cols, kThreeColumns},
    {TextId::layout_tpl_three_l1r2, kOneLeftTwoRight},
    {TextId::layout_tpl_three_l2r1, kTwoLeftOneRight},
    {TextId::layout_tpl_three_t1b2, kOneTopTwoBottom},
    {TextId::layout_tpl_three_t2b1, kTwoTopOneBottom},
    {TextId::layout_tpl_four_grid, kGrid},
    {TextId::layout_tpl_four_cols, kFourColumns},
    {TextId::layout_tpl_four_l1r3, kOneLeftThreeRight},
    {TextId::layout_tpl_four_t1b3, kOneTopThreeBottom},
}};

// Walks the node at `next` inside `area`; returns the index after its
// subtree.
std::size_t walk(std::span<const PresetNode> tree, std::size_t next, PresetRect area, std::vector<PresetRect>& out) {
  // For kOneLeftTwoRight the rectangles come out as x, y, w, h: 0, 0, 0.5, 1, then 0.5, 0, 0.5,
  // 0.5, then 0.5, 0.5, 0.5, 0.5.
  const PresetNode node = tree[next++];
  if (node.kind == NodeKind::Pane) {
    out.push_back(area);
    return next;
  }
  const float s = node.share;
  PresetRect first = area;
  PresetRect second = area;
  if (node.kind == NodeKind::SideBySide) {
    first.w = area.w * s;
    second.x = area.x + area.w * s;
    second.w = area.w * (1.0F - s);
  } else {
    first.h = area.h * s;
    second.y = area.y + area.h * s;
    second.h = area.h * (1.0F - s);
  }
  // The returned index is the only way to know where the second child starts: in kThreeColumns the
  // first child is node 1, so the nested split is read from 2.
  next = walk(tree, next, first, out);
  return walk(tree, next, second, out);
}

// Clamps to the last preset, so the callers can pass any index without a check.
const Preset& preset_at(std::size_t index) { return kPresets[std::min(index, kPresets.size() - 1)]; }

// Builds the node at `next`; `leaf` counts the panes built so far.
std::size_t build_node(std::span<const PresetNode> tree, std::size_t next, std::span<const TabSnapshot> tabs,
                       const TabSnapshot& fallback, std::size_t& leaf, SnapshotNode& out) {
  const PresetNode node = tree[next++];
  if (node.kind == NodeKind::Pane) {
    // The count runs on across the whole tree because it is passed by reference. With three tabs
    // for kGrid the fourth pane gets a copy of the fallback; tabs beyond the number of panes are
    // ignored.
    const TabSnapshot& tab = leaf < tabs.size() ? tabs[leaf] : fallback;
    ++leaf;
    out.content = SnapshotLeaf{.tabs = {tab}, .columns = std::nullopt, .active = 0};
    return next;
  }
  SnapshotNode first;
  SnapshotNode second;
  // The order of these two calls matters twice: the first moves both the node index and the pane
  // count to where the second has to begin.
  next = build_node(tree, next, tabs, fallback, leaf, first);
  next = build_node(tree, next, tabs, fallback, leaf, second);
  const SplitDirection direction =
      node.kind == NodeKind::SideBySide ? SplitDirection::Horizontal : SplitDirection::Vertical;
  // The direction tells how the children are lined up, not how the dividing line runs: side by
  // side is Horizontal.
  out.content = SnapshotSplit(std::move(first), std::move(second), node.share, direction);
  return next;
}

}  // namespace

std::string_view layout_preset_name(std::size_t index) {
  // Checks the range itself instead of using preset_at, because an index past the end takes the
  // first preset's name, not the last one's.
  return i18n::tr(index < kPresets.size() ? kPresets[index].name : kPresets.front().name);
}

std::vector<PresetRect> layout_preset_rects(std::size_t index) {
  const Preset& preset = preset_at(index);
  std::vector<PresetRect> rects;
  walk(preset.tree, 0, PresetRect{.x = 0, .y = 0, .w = 1, .h = 1}, rects);
  return rects;
}

std::size_t layout_preset_pane_count(std::size_t index) {
  // Counting Pane nodes suffices, as walk emits one rectangle for each of them.
  return static_cast<std::size_t>(
      std::ranges::count(preset_at(index).tree, NodeKind::Pane, [](const PresetNode& n) { return n.kind; }));
}

SnapshotNode layout_preset_pane_tree(std::size_t index, std::span<const TabSnapshot> tabs,
                                     const TabSnapshot& fallback) {
  SnapshotNode root;
  // Must start at 0 for each tree, so that the first pane built takes the first tab.
  std::size_t leaf = 0;
  build_node(preset_at(index).tree, 0, tabs, fallback, leaf, root);
  return root;
}

}  // namespace quorin::store
