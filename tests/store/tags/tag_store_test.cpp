#include "store/tags/tag_store.h"

#include <vector>

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::store {
namespace {

// 1 ─┬─ 2 ── 4
//    └─ 3
// 5
TagStore small_tree() {
  TagStore store;
  for (std::uint32_t i = 0; i < 5; ++i) create_tag(store, "", {});
  set_tag_parent(store, 2, 1);
  set_tag_parent(store, 3, 1);
  set_tag_parent(store, 4, 2);
  store.revision = 0;
  return store;
}

std::vector<std::uint32_t> row_ids(const TagStore& store) {
  std::vector<std::uint32_t> ids;
  for (const TagTreeRow& row : tag_tree_rows(store)) ids.push_back(row.tag.id);
  return ids;
}

TEST(TagStore, DefaultsAreTheSevenColourTagsNamedInTheUiLanguage) {
  const i18n::Language before = i18n::current_language();
  const TagStore store = default_tag_store();
  ASSERT_EQ(store.tags.size(), 7u);
  EXPECT_EQ(store.next_id, 8u);
  Tag named = store.tags[0];
  named.name = "Urgent";
  const Tag untitled{.name = {}, .parent = {}, .color = {.kind = TagColor::Kind::rgb, .payload = {1, 2, 3}}, .id = 9,
                     .order = 0};

  i18n::set_language({.kind = i18n::LanguageKind::En});
  EXPECT_EQ(tag_display_name(store.tags[0]), "Red");
  EXPECT_EQ(tag_display_name(store.tags[6]), "Gray");
  EXPECT_EQ(tag_display_name(named), "Urgent");
  EXPECT_EQ(tag_display_name(untitled), "Untitled Tag");
  // Without a name of its own a tag follows the UI language.
  i18n::set_language({.kind = i18n::LanguageKind::De});
  EXPECT_EQ(tag_display_name(store.tags[0]), "Rot");
  EXPECT_EQ(tag_display_name(named), "Urgent");
  i18n::set_language(before);
}

TEST(TagStore, CreateAfterDeletingEveryTagStartsAtOrderZeroWithTheNextId) {
  TagStore store = default_tag_store();
  store.tags.clear();
  EXPECT_EQ(create_tag(store, " new ", {}), 8u);
  EXPECT_EQ(store.tags.back().order, 0u);
  EXPECT_EQ(store.tags.back().name, "new");
  // An id at the top of the range never makes the next one 0 or a taken one.
  store.next_id = 0xFFFFFFFF;
  EXPECT_EQ(create_tag(store, "", {}), 0xFFFFFFFFu);
  EXPECT_EQ(create_tag(store, "", {}), 1u);
}

TEST(TagStore, SetParentRefusesCyclesUnknownTagsAndNoChange) {
  TagStore store = small_tree();
  EXPECT_FALSE(set_tag_parent(store, 1, 4));  // under its own grandchild
  EXPECT_FALSE(set_tag_parent(store, 1, 1));
  EXPECT_FALSE(set_tag_parent(store, 1, 99));
  EXPECT_FALSE(set_tag_parent(store, 4, 2));  // already there
  EXPECT_EQ(store.revision, 0u);
  EXPECT_TRUE(set_tag_parent(store, 5, 4));
  EXPECT_EQ(store.revision, 1u);
  EXPECT_TRUE(set_tag_color(store, 5, {.kind = TagColor::Kind::palette, .payload = {3, 0, 0}}));
  EXPECT_FALSE(set_tag_color(store, 5, {.kind = TagColor::Kind::palette, .payload = {3, 9, 9}}));  // unused bytes
  EXPECT_EQ(store.revision, 2u);
}

TEST(TagStore, SubtreesAreBreadthFirstByGenerationInStoreOrder) {
  TagStore store = small_tree();
  const std::uint32_t six = create_tag(store, "", {});
  set_tag_parent(store, six, 3);  // 6 is a grandchild like 4, but after it in store order
  EXPECT_EQ(tag_subtree_ids(store.tags, 1), (std::vector<std::uint32_t>{1, 2, 3, 4, 6}));
  EXPECT_EQ(tag_subtree_ids(store.tags, 3), (std::vector<std::uint32_t>{3, 6}));
  EXPECT_TRUE(tag_subtree_ids(store.tags, 42).empty());
}

TEST(TagStore, TreeRowsArePreOrderByOrderWithDepths) {
  TagStore store = small_tree();
  store.tags[4].order = 0;  // 5 before 1
  store.tags[0].order = 1;
  store.tags.push_back(Tag{.name = {}, .parent = 77, .color = {}, .id = 6, .order = 9});  // parent gone: a root
  const std::vector<TagTreeRow> rows = tag_tree_rows(store);
  EXPECT_EQ(row_ids(store), (std::vector<std::uint32_t>{5, 1, 2, 4, 3, 6}));
  std::vector<unsigned> depths;
  for (const TagTreeRow& row : rows) depths.push_back(row.depth);
  EXPECT_EQ(depths, (std::vector<unsigned>{0, 0, 1, 2, 1, 0}));
}

TEST(TagStore, DepthStopsAt255) {
  TagStore store;
  for (std::uint32_t i = 0; i < 300; ++i) {
    const std::uint32_t id = create_tag(store, "", {});
    if (id > 1) set_tag_parent(store, id, id - 1);
  }
  const std::vector<TagTreeRow> rows = tag_tree_rows(store);
  ASSERT_EQ(rows.size(), 300u);
  EXPECT_EQ(rows[254].depth, 254);
  EXPECT_EQ(rows[299].depth, 255);
}

TEST(TagStore, MoveTag) {
  TagStore store = small_tree();
  // To its current place: nothing changes.
  EXPECT_FALSE(move_tag(store, 3, 1, std::nullopt));
  EXPECT_FALSE(move_tag(store, 2, 1, 3));
  EXPECT_FALSE(move_tag(store, 1, 4, std::nullopt));  // under its own descendant
  EXPECT_FALSE(move_tag(store, 1, 99, std::nullopt));
  EXPECT_EQ(store.revision, 0u);

  // Before a sibling: orders above every existing one, in the new sequence.
  EXPECT_TRUE(move_tag(store, 3, 1, 2));
  EXPECT_EQ(row_ids(store), (std::vector<std::uint32_t>{1, 3, 2, 4, 5}));
  EXPECT_EQ(find_tag(store.tags, 3)->order, 5u);
  EXPECT_EQ(find_tag(store.tags, 2)->order, 6u);
  EXPECT_EQ(store.revision, 1u);

  // To the roots, before 1; a "before" that is no sibling puts it last.
  EXPECT_TRUE(move_tag(store, 4, std::nullopt, 1));
  EXPECT_EQ(row_ids(store), (std::vector<std::uint32_t>{4, 1, 3, 2, 5}));
  EXPECT_TRUE(move_tag(store, 4, std::nullopt, 3));
  EXPECT_EQ(row_ids(store), (std::vector<std::uint32_t>{1, 3, 2, 5, 4}));
}

// Deleting 2 (parent 1, child 4, on two paths) and putting it back gives
// the store it was, but last in creation order and with a higher revision.
TEST(TagStore, ARestoredTagTakesBackItsPlacesAndChildren) {
  TagStore store = small_tree();
  store.path_tags = {{"/a", {5, 2, 3}}, {"/b", {2}}};
  const TagStore before = store;
  const RemovedTag removed = *delete_tag(store, 2);
  EXPECT_FALSE(store.path_tags.contains("/b")) << "a path left without tags is forgotten";

  ASSERT_TRUE(restore_removed_tag(store, removed));
  EXPECT_EQ(store.path_tags, before.path_tags);
  EXPECT_EQ(store.tags.back(), before.tags[1]);
  EXPECT_EQ(row_ids(store), row_ids(before)) << "4 is a child of 2 again";
  EXPECT_GT(store.revision, before.revision);
  EXPECT_FALSE(restore_removed_tag(store, removed)) << "its id exists again";

  // A list that lost tags meanwhile takes it back at its end.
  const RemovedTag again = *delete_tag(store, 2);
  store.path_tags["/a"] = {3};
  ASSERT_TRUE(restore_removed_tag(store, again));
  EXPECT_EQ(store.path_tags["/a"], (std::vector<std::uint32_t>{3, 2}));
}

}  // namespace
}  // namespace quorin::store
