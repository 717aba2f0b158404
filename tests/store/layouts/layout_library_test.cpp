/*
 * Checks the rules of the layout library: which stores it accepts, where the unnamed slot stands,
 * when a window is worth keeping in that slot, and what the preset shapes and names are. The
 * library tests start from library_with_slot and change plain values, so nothing is shared between
 * them. Entries are reached by index but stored to by id, and the revision shows whether a store
 * took effect.
 */
#include "store/layouts/layout_library.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/layouts/layout_presets.h"
#include "store/snapshot_fixtures.h"

namespace quorin::store {
namespace {

// Two named layouts, the first locked, and the unnamed slot.
LayoutLibrary library_with_slot() {
  LayoutLibrary library;
  add_layout(library, "Work", one_tab("/work"));
  add_layout(library, "Home", one_tab("/home"));
  library.entries[0].locked = true;
  store_unnamed_snapshot(library, one_tab("/before"));
  return library;
}

TEST(LayoutLibrary, ALockedLayoutKeepsItsSnapshotAndRevision) {
  LayoutLibrary library = library_with_slot();
  const std::uint64_t revision = library.revision;
  const std::uint64_t work = library.entries[0].id;

  EXPECT_FALSE(store_layout_snapshot(library, work, one_tab("/elsewhere")));
  // No entry has the id 999, so the store is refused like the one to a locked layout, and the
  // revision stays put.
  EXPECT_FALSE(store_layout_snapshot(library, 999, one_tab("/elsewhere")));
  EXPECT_EQ(library.entries[0].snapshot, one_tab("/work"));
  EXPECT_EQ(library.revision, revision);

  EXPECT_TRUE(store_layout_snapshot(library, library.entries[1].id, one_tab("/elsewhere")));
  EXPECT_EQ(library.entries[1].snapshot, one_tab("/elsewhere"));
  EXPECT_EQ(library.revision, revision + 1);
}

TEST(LayoutLibrary, TheUnnamedSlotStaysLastAndSingle) {
  LayoutLibrary library = library_with_slot();
  const std::uint64_t slot_id = library.entries[2].id;

  // The new layout goes in at index 2 and pushes the slot to 3. Its name loses the outer blanks,
  // and the inner line break becomes one blank.
  EXPECT_EQ(add_layout(library, "  Third\nline\r ", one_tab("/third")), 2U);
  // Storing again refills the existing slot under its old id, so there are four entries and not
  // five.
  store_unnamed_snapshot(library, one_tab("/after"));

  ASSERT_EQ(library.entries.size(), 4U);
  EXPECT_EQ(library.entries[2].name, "Third line");
  EXPECT_EQ(unnamed_slot_index(library.entries), 3U);
  EXPECT_EQ(library.entries[3].id, slot_id);
  EXPECT_EQ(library.entries[3].snapshot, one_tab("/after"));
  // Ids are handed out once each.
  EXPECT_EQ(library.entries[2].id, library.next_id);
  // next_id holds the last id handed out, here that of "Third line". The slot got its id earlier
  // but stands later, so ids do not follow the order of the list.
  EXPECT_GT(library.entries[2].id, slot_id);
}

TEST(LayoutLibrary, ShouldKeepUnnamed) {
  const LayoutLibrary library = library_with_slot();
  // The index 1 points at the start page itself, which leaves "/back" one step behind it. That
  // step is what makes a lone start page worth keeping.
  TabSnapshot welcome_with_history = tab_at("@Welcome");
  welcome_with_history.history = {"/back", "@Welcome"};
  welcome_with_history.history_index = 1;
  const WindowSnapshot current = one_tab("/current");

  struct Case {
    const char* what;
    WindowSnapshot snapshot;
    const WindowSnapshot* current_layout;
    bool keep;
  };
  // A null layout means the window has no current one to compare with. "/before" is turned down
  // because library_with_slot already put it in the slot, though it differs from the current
  // layout.
  const std::vector<Case> cases = {
      {"a lone start page", one_tab("@Welcome"), nullptr, false},
      {"a start page that can go back", WindowSnapshot{.root = leaf_of({welcome_with_history})}, nullptr, true},
      {"two tabs, one on the start page", WindowSnapshot{.root = leaf_of({tab_at("@Welcome"), tab_at("/x")})},
       nullptr, true},
      {"what the current layout holds", one_tab("/current"), &current, false},
      {"what the slot holds", one_tab("/before"), &current, false},
      {"anything else", one_tab("/x"), &current, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(should_keep_unnamed(library.entries, c.snapshot, c.current_layout, kPlainCodec), c.keep) << c.what;
  }
}

TEST(LayoutPresets, RectanglesAndNames) {
  // Thirds come from nested splits: one third is cut first, then the other two thirds are halved,
  // (1 - 1/3) * 0.5. The expected values repeat that arithmetic because a plain 1/3 could round
  // differently as a float.
  constexpr float kThird = 1.0F / 3.0F;
  const std::vector<PresetRect> one_left_three_right = {
      {0, 0, 0.5F, 1}, {0.5F, 0, 0.5F, kThird}, {0.5F, kThird, 0.5F, (1 - kThird) * 0.5F},
      {0.5F, kThird + (1 - kThird) * 0.5F, 0.5F, (1 - kThird) * 0.5F}};
  const std::vector<PresetRect> one_top_three_bottom = {
      {0, 0, 1, 0.5F}, {0, 0.5F, kThird, 0.5F}, {kThird, 0.5F, (1 - kThird) * 0.5F, 0.5F},
      {kThird + (1 - kThird) * 0.5F, 0.5F, (1 - kThird) * 0.5F, 0.5F}};
  struct Case {
    std::size_t index;
    std::vector<PresetRect> rects;
  };
  // Preset 9 cuts a quarter off first and then splits the remaining 0.75 into thirds, which gives
  // four columns about 0.25 wide. Index 40 is past the end and gets the shape of preset 11.
  const std::vector<Case> cases = {
      {0, {{0, 0, 1, 1}}},
      {5, {{0, 0, 0.5F, 0.5F}, {0, 0.5F, 0.5F, 0.5F}, {0.5F, 0, 0.5F, 1}}},
      {8, {{0, 0, 0.5F, 0.5F}, {0.5F, 0, 0.5F, 0.5F}, {0, 0.5F, 0.5F, 0.5F}, {0.5F, 0.5F, 0.5F, 0.5F}}},
      {9, {{0, 0, 0.25F, 1}, {0.25F, 0, 0.75F * kThird, 1}, {0.25F + 0.75F * kThird, 0, 0.75F * (1 - kThird) * 0.5F, 1},
           {0.25F + 0.75F * kThird + 0.75F * (1 - kThird) * 0.5F, 0, 0.75F * (1 - kThird) * 0.5F, 1}}},
      {10, one_left_three_right},
      {11, one_top_three_bottom},
      {40, one_top_three_bottom},
  };
  for (const Case& c : cases) EXPECT_EQ(layout_preset_rects(c.index), c.rects) << "preset " << c.index;

  testing::EnglishTexts english;
  EXPECT_EQ(layout_preset_name(0), "Single pane");
  // A name index past the end falls back to the first preset, while the rectangles above fell back
  // to the last.
  EXPECT_EQ(layout_preset_name(12), "Single pane");
  EXPECT_EQ(layout_preset_name(4), "Three · one left, two right");
  EXPECT_EQ(layout_preset_name(11), "Four · one top, three bottom");
}

}  // namespace
}  // namespace quorin::store
