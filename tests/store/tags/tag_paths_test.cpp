/*
 * Checks the path side of the tag store on plain TagStore values, without files or shared state.
 * Paths are first brought to a normal form, then matched component by component, so a move or a
 * forget takes a path and everything below it but not a sibling with a similar name. Functions
 * that change something return true and raise the revision by one. The last tests ask which paths
 * carry a tag and which colour dots a path shows.
 */
#include "store/tags/tag_paths.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

using Entries = std::map<std::string, std::vector<std::uint32_t>, std::less<>>;

// Keeps the default tags, so the small ids in the entries name real tags, and starts at revision
// 0.
TagStore store_with(const Entries& entries) {
  TagStore store = default_tag_store();
  store.path_tags = entries;
  return store;
}

TEST(TagPaths, NormalFormSplitsAtSlashOnly) {
  EXPECT_EQ(normal_tag_path("/a//b/./c/"), "/a/b/c");
  // ".." is kept, because removing "a/.." could name another folder when "a" is a link. A
  // backslash is an ordinary character here.
  EXPECT_EQ(normal_tag_path("/a/../B\\c"), "/a/../B\\c");
  EXPECT_EQ(normal_tag_path("//"), "/");
  EXPECT_EQ(normal_tag_path(""), "");
}

struct MoveCase {
  const char* name;
  const char* from;
  const char* to;
  Entries before;
  Entries after;
};

// The siblings /a/bc, "/a/b c" and /a/b.txt share a prefix with /a/b but
// are not below it; /a/B differs in case only.
const Entries kTree = {{"/a/b", {1}}, {"/a/b/x", {2}}, {"/a/b/x/y", {3}}, {"/a/bc", {4}},
                       {"/a/b c", {5}}, {"/a/b.txt", {6}}, {"/a/B", {7}}};

// In the sub-folder case, /a/b/x/y keeps its tail "/y" and becomes /a/b/x/y/x/y. The new keys also
// lie below the old path, so they must not be moved a second time. In the replacing case, tag 6 of
// the old target is gone and only tag 4 remains.
const MoveCase kMoves[] = {
    {"a folder and everything below it, nothing beside it", "/a/b", "/a/c", kTree,
     {{"/a/c", {1}}, {"/a/c/x", {2}}, {"/a/c/x/y", {3}}, {"/a/bc", {4}}, {"/a/b c", {5}}, {"/a/b.txt", {6}},
      {"/a/B", {7}}}},
    {"the old path with a trailing slash", "/a/b/x/", "/z", kTree,
     {{"/a/b", {1}}, {"/z", {2}}, {"/z/y", {3}}, {"/a/bc", {4}}, {"/a/b c", {5}}, {"/a/b.txt", {6}}, {"/a/B", {7}}}},
    {"into a sub-folder of itself", "/a/b/x", "/a/b/x/y/x", {{"/a/b/x", {2}}, {"/a/b/x/y", {3}}},
     {{"/a/b/x/y/x", {2}}, {"/a/b/x/y/x/y", {3}}}},
    {"onto a tagged path, which it replaces", "/a/bc", "/a/b.txt", {{"/a/bc", {4}}, {"/a/b.txt", {6}}},
     {{"/a/b.txt", {4}}}},
    {"everything below the root", "/", "/mnt/old", {{"/a", {1}}, {"/", {2}}}, {{"/mnt/old/a", {1}}, {"/mnt/old", {2}}}},
};

TEST(TagPaths, MovesFollowComponentByComponent) {
  for (const MoveCase& c : kMoves) {
    TagStore store = store_with(c.before);
    EXPECT_TRUE(rekey_path_tags(store, c.from, c.to)) << c.name;
    EXPECT_EQ(store.path_tags, c.after) << c.name;
    // A move counts as one change, however many entries it renames.
    EXPECT_EQ(store.revision, 1u) << c.name;
  }
  TagStore store = store_with(kTree);
  EXPECT_FALSE(rekey_path_tags(store, "/a/b/q", "/a/c"));
  // "/a//b/" is "/a/b" in normal form, so source and target are the same and nothing changes.
  EXPECT_FALSE(rekey_path_tags(store, "/a/b", "/a//b/"));
  EXPECT_EQ(store.revision, 0u);
}

TEST(TagPaths, ForgetDropsThePathAndWhatIsBelowIt) {
  TagStore store = store_with(kTree);
  EXPECT_TRUE(drop_path_tags(store, "/a/b"));
  EXPECT_EQ(store.path_tags, (Entries{{"/a/bc", {4}}, {"/a/b c", {5}}, {"/a/b.txt", {6}}, {"/a/B", {7}}}));
  EXPECT_FALSE(drop_path_tags(store, "/a/b"));
  EXPECT_EQ(store.revision, 1u);
}

TEST(TagPaths, AddAndAsk) {
  TagStore store = default_tag_store();
  EXPECT_TRUE(add_tag_to_path(store, "/p/", 2));
  EXPECT_FALSE(add_tag_to_path(store, "/p", 2));   // already there
  EXPECT_FALSE(add_tag_to_path(store, "/p", 42));  // no such tag
  EXPECT_TRUE(path_has_tag(store, "/p", 2));
  EXPECT_TRUE(path_has_tag(store, "//p", 2));
  EXPECT_FALSE(path_has_tag(store, "/P", 2));
  EXPECT_EQ(store.revision, 1u);

  // A tag location lists what carries the tag or one below it.
  set_tag_parent(store, 3, 2);
  add_tag_to_path(store, "/q", 3);
  add_tag_to_path(store, "/r", 4);
  std::vector<std::string> paths = paths_with_tag(store, 2);
  // Sorted so that the test does not depend on the order in which paths are returned.
  std::ranges::sort(paths);
  EXPECT_EQ(paths, (std::vector<std::string>{"/p", "/q"}));
  EXPECT_EQ(paths_with_tag(store, 3), (std::vector<std::string>{"/q"}));
}

// For the default tags used here the palette index is the id less one: of 1 to 5 the newest three
// are 3, 4 and 5, which gives 2, 3 and 4.
struct ColorsCase {
  const char* name;
  std::vector<std::uint32_t> ids;  // in attachment order
  std::vector<std::uint8_t> palette;  // the palette indexes of the dots
};

const ColorsCase kColors[] = {
    {"the newest three, oldest of them first", {1, 2, 3, 4, 5}, {2, 3, 4}},
    {"a tag without a colour is passed over", {1, 2, 3, 4, 8}, {1, 2, 3}},
    {"ids naming no tag are passed over", {6, 99, 7}, {5, 6}},
    {"no entry, no dots", {}, {}},
};

TEST(TagPaths, RowDots) {
  TagStore store = default_tag_store();
  // Several cases rely on ids: this colourless tag must get 8, the next one after the defaults.
  create_tag(store, "", TagColor{.kind = TagColor::Kind::none, .payload = {}});  // id 8
  for (const ColorsCase& c : kColors) {
    // With no ids the path gets no entry at all, which is not the same as an entry with an empty
    // list.
    if (!c.ids.empty()) store.path_tags["/f"] = c.ids;
    const TagColors dots = path_tag_colors(store, "/f");
    std::vector<std::uint8_t> palette;
    for (std::uint8_t i = 0; i < dots.count; ++i) palette.push_back(dots.colors[i].payload[0]);
    EXPECT_EQ(palette, c.palette) << c.name;
    store.path_tags.clear();
  }
}

}  // namespace
}  // namespace quorin::store
