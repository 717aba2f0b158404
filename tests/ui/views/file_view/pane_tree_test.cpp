/*
 * Exercises the binary tree that arranges panes, where a leaf holds a pane and a split holds two
 * child nodes with a ratio. Panes and splits draw their ids from one counter that the caller owns
 * and passes along, so the expected ids depend on the order of the calls. Splitting, inserting,
 * evening out, removing, dragging and swapping all work on the tree in place, and the tests read
 * the result through lookups by id and the left-to-right list of leaves.
 */
#include "ui/views/file_view/pane_tree.h"

#include <gtest/gtest.h>

#include "ui/pane_test_support.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using testing::make_pane;

// Leaves come out first child before second, so the list shows the layout order and not the order
// of creation.
std::vector<std::uint32_t> ids(const PaneNode& root) {
  std::vector<std::uint32_t> out;
  collect_pane_ids(root, out);
  return out;
}

// Two panes side by side: 1 | 2, split 3; the counter at 4.
struct TwoPanes {
  PaneNode root{make_pane(1)};
  std::uint32_t counter = 2;
  TwoPanes() {
    // The pane id must be taken before the insertion, which then takes the next number for the
    // split: pane 2, split 3, counter 4.
    const std::uint32_t id = counter++;
    EXPECT_TRUE(insert_pane_beside(root, 1, SplitDirection::SideBySide, true, make_pane(id), counter));
  }
};

TEST(PaneTreeTest, SplittingTakesPaneThenSplitIdsFromOneCounter) {
  quorin::testing::TempDir dir;
  PaneNode root{make_pane(1, dir.path().string())};
  std::uint32_t counter = 2;
  const ui::TabContext ctx;
  EXPECT_EQ(split_pane(root, 1, SplitDirection::SideBySide, counter, 800.0F, ctx), 2U);
  EXPECT_EQ(split_pane(root, 2, SplitDirection::Stacked, counter, 800.0F, ctx), 4U);
  EXPECT_EQ(counter, 6U);
  EXPECT_EQ(ids(root), (std::vector<std::uint32_t>{1, 2, 4}));
  ASSERT_NE(find_split(root, 3), nullptr);
  ASSERT_NE(find_split(root, 5), nullptr);
  EXPECT_EQ(find_split(root, 3)->current_ratio, 0.5F) << "a split pane does not slide in";
  // The side by side halves share 800 px less a 2 px divider, (800 - 2) / 2 = 399. The stacked
  // split below keeps the full width it was given.
  EXPECT_EQ(find_pane(root, 2)->width, 399.0F);
  EXPECT_EQ(find_pane(root, 4)->width, 800.0F);
  EXPECT_EQ(active_tab(*find_pane(root, 4)).location, dir.path().string());
  // An unknown pane id must not use up a number, so the counter stays at 6.
  EXPECT_EQ(split_pane(root, 42, SplitDirection::Stacked, counter, 800.0F, ctx), std::nullopt);
  EXPECT_EQ(counter, 6U);
}

TEST(PaneTreeTest, ADropOnADividerEvensTheChainOut) {
  TwoPanes t;
  const std::uint32_t id = t.counter++;
  // The tree becomes 1 | (4 | 2): split 3 stays outside and the new split 5 holds pane 4 as its
  // first child, which starts at ratio 0.
  ASSERT_TRUE(insert_into_split_chain(t.root, 3, make_pane(id), t.counter));
  EXPECT_EQ(find_split(t.root, 5)->current_ratio, 0.0F) << "the new pane slides in";
  EXPECT_EQ(split_chain_size(t.root, 5), 3U);
  equalize_chain_around(t.root, id, SplitDirection::SideBySide);
  // Equal thirds need unequal ratios: the outer split gives pane 1 a third, and the inner one
  // halves the remaining two thirds.
  EXPECT_FLOAT_EQ(find_split(t.root, 3)->ratio, 1.0F / 3.0F);
  EXPECT_FLOAT_EQ(find_split(t.root, 5)->ratio, 0.5F);
  EXPECT_EQ(ids(t.root), (std::vector<std::uint32_t>{1, 4, 2}));

  EXPECT_FALSE(insert_into_split_chain(t.root, 99, make_pane(50), t.counter));
}

TEST(PaneTreeTest, AStackedSubtreeIsOneSlotOfASideBySideChain) {
  TwoPanes t;  // 1 | 2
  const std::uint32_t id = t.counter++;
  ASSERT_TRUE(insert_pane_beside(t.root, 2, SplitDirection::Stacked, true, make_pane(id), t.counter));
  // An uneven ratio is set first so that evening out has something to change; two slots, pane 1
  // and the stack, bring it to 0.5.
  find_split(t.root, 3)->ratio = 0.8F;
  equalize_chain_around(t.root, 1, SplitDirection::SideBySide);
  EXPECT_FLOAT_EQ(find_split(t.root, 3)->ratio, 0.5F);
  EXPECT_EQ(chain_leaf_count(t.root, SplitDirection::SideBySide), 2U);
  // The root splits side by side, so in the stacked direction the whole tree counts as one slot.
  EXPECT_EQ(chain_leaf_count(t.root, SplitDirection::Stacked), 1U);
}

TEST(PaneTreeTest, InsertingBeforeStartsTheNewPaneWithNoRoom) {
  PaneNode root{make_pane(1)};
  std::uint32_t counter = 3;
  ASSERT_TRUE(insert_pane_beside(root, 1, SplitDirection::SideBySide, false, make_pane(2), counter));
  const PaneSplit& split = *root.split();
  EXPECT_EQ(split.first->leaf()->id, 2U);
  // The ratio is the first child's share, so a new pane placed first grows from 0 towards the
  // target of 0.5.
  EXPECT_EQ(split.current_ratio, 0.0F);
  EXPECT_EQ(split.ratio, 0.5F);
  EXPECT_EQ(split.split_id, 3U);
  EXPECT_FALSE(insert_pane_beside(root, 77, SplitDirection::SideBySide, false, make_pane(9), counter));
  EXPECT_EQ(counter, 4U);
}

TEST(PaneTreeTest, RemovingAPaneFocusesTheFirstLeafOfWhatTakesItsPlace) {
  PaneNode single{make_pane(1)};
  // The last pane cannot be removed: the call returns nothing and the root stays a leaf.
  EXPECT_EQ(remove_pane(single, 1), std::nullopt);
  EXPECT_NE(single.leaf(), nullptr);

  TwoPanes t;  // 1 | 2
  const std::uint32_t id = t.counter++;
  ASSERT_TRUE(insert_pane_beside(t.root, 2, SplitDirection::Stacked, true, make_pane(id), t.counter));  // 1 | (2 / 4)
  EXPECT_EQ(remove_pane(t.root, 1), 2U);
  EXPECT_EQ(ids(t.root), (std::vector<std::uint32_t>{2, 4}));
  EXPECT_EQ(t.root.split()->direction, SplitDirection::Stacked);
  EXPECT_EQ(remove_pane(t.root, 99), std::nullopt);
  // Removing one of two panes collapses their split, and the root turns back into the leaf of pane
  // 2.
  EXPECT_EQ(remove_pane(t.root, 4), 2U);
  EXPECT_NE(t.root.leaf(), nullptr);
}

TEST(PaneTreeTest, DividerDragsAndSwaps) {
  TwoPanes t;
  PaneSplit& split = *find_split(t.root, 3);
  EXPECT_FALSE(drag_split_divider(split, 100.0F, 202.0F)) << "0.5 again";
  // The 2 px divider is taken off first: 100.09 / 200 = 0.50045, a change of 0.00045 that is too
  // small to count.
  EXPECT_FALSE(drag_split_divider(split, 100.09F, 202.0F)) << "less than 0.0005";
  EXPECT_TRUE(drag_split_divider(split, 150.0F, 202.0F));
  EXPECT_FLOAT_EQ(split.current_ratio, 0.75F);
  EXPECT_TRUE(drag_split_divider(split, 500.0F, 202.0F));
  // 500 / 200 = 2.5 is clamped to 0.95, which keeps some room for the second child.
  EXPECT_FLOAT_EQ(split.ratio, 0.95F);

  swap_split_children(split);
  EXPECT_EQ(ids(t.root), (std::vector<std::uint32_t>{2, 1}));
  EXPECT_EQ(split.swap_progress, 1.0F);

  split.current_ratio = 0.0F;
  // Split 3 is the root, so it covers the whole area whatever its own ratio is; that ratio only
  // divides the space among its children.
  EXPECT_EQ(split_node_rect(t.root, 3, Rect{10, 20, 300, 200}), (Rect{10, 20, 300, 200}));
  EXPECT_EQ(split_node_rect(t.root, 8, Rect{10, 20, 300, 200}), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
