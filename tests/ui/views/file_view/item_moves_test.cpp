#include "ui/views/file_view/item_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin::ui {
namespace {

constexpr Rect kA{0, 0, 100, 120};
constexpr Rect kB{100, 0, 100, 120};
constexpr Rect kC{200, 0, 100, 120};

// One frame's drawn slots.
std::vector<DrawnSlot> frame(std::initializer_list<std::pair<const char*, Rect>> items) {
  std::vector<DrawnSlot> slots;
  for (const auto& [path, slot] : items) slots.push_back(DrawnSlot{.path = path, .slot = slot});
  return slots;
}

// What the table draws each item at after a second frame of slots, and
// whether that frame started a travel.
TEST(ItemMoves, ItemsThatChangeSlotTravelFromWhereTheyWereDrawn) {
  struct Case {
    const char* what;
    Rect second;
    bool at_once;
    bool travels;
  };
  const std::vector<Case> cases{
      {"the same slot", kB, false, false},
      {"moved by less than 0.05 px", Rect{100.04F, 0, 100, 120}, false, false},
      {"moved by more", Rect{100.06F, 0, 100, 120}, false, true},
      {"another slot", kA, false, true},
      {"another size in place", Rect{100, 0, 90, 120}, false, true},
      {"another slot, taken at once", kA, true, false},
  };
  for (const Case& c : cases) {
    ItemMoves moves;
    EXPECT_FALSE(sync_item_moves(moves, frame({{"/b", kB}}))) << "a new item takes its slot at rest";
    EXPECT_EQ(drawn_rect(moves, "/b", kB), kB);
    EXPECT_EQ(sync_item_moves(moves, frame({{"/b", c.second}}), c.at_once), c.travels) << c.what;
    // Drawn where it was until a frame of travel passes (a slot within the
    // tolerance is the old one); taken at once, in the new slot.
    EXPECT_EQ(drawn_rect(moves, "/b", c.second), c.at_once ? c.second : kB) << c.what;
  }
}

TEST(ItemMoves, ATravelRunsLinearlyOverItsDurationAndLands) {
  ItemMoves moves;
  sync_item_moves(moves, frame({{"/c", kC}}));
  sync_item_moves(moves, frame({{"/c", kA}}));
  EXPECT_TRUE(animate_item_moves(moves, 0.03F));
  const Rect early = drawn_rect(moves, "/c", kA);
  EXPECT_GT(early.x, kA.x);
  EXPECT_LT(early.x, kC.x);
  EXPECT_NEAR(early.x, 200.0F - 200.0F * 0.03F / kItemMoveDuration, 0.01F);
  // Far enough to land: it is done and drawn in its slot.
  for (int i = 0; i < 10; ++i) animate_item_moves(moves, 0.03F);
  EXPECT_FALSE(animate_item_moves(moves, 0.03F));
  EXPECT_TRUE(moves.items.at("/c").done);
  EXPECT_EQ(drawn_rect(moves, "/c", kA), kA);
}

// A second reflow in the middle of a travel starts from where the item is
// drawn then, not from its first slot; items not drawn leave the table.
TEST(ItemMoves, ARetargetedTravelStartsWhereTheItemIsAndUndrawnItemsGo) {
  ItemMoves moves;
  sync_item_moves(moves, frame({{"/a", kA}, {"/c", kC}}));
  sync_item_moves(moves, frame({{"/a", kA}, {"/c", kA}}));
  animate_item_moves(moves, 0.033F);
  const Rect midway = drawn_rect(moves, "/c", kA);
  EXPECT_TRUE(sync_item_moves(moves, frame({{"/c", kB}})));
  EXPECT_EQ(drawn_rect(moves, "/c", kB), midway);
  EXPECT_FALSE(moves.items.contains("/a"));
  EXPECT_EQ(drawn_rect(moves, "/a", kA), kA) << "an item the table does not know is drawn in its slot";
}

}  // namespace
}  // namespace quorin::ui
