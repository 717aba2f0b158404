/*
 * Covers the import of files' tags into the tag store. The walk collects candidate paths below a
 * folder, the merge puts each file's tags on an existing tag or a new one, and undo brings back a
 * store parked before the merge. The merge tests work on stores of their own, while the undo test
 * changes the process-wide one and therefore resets it at both ends.
 */
#include "store/finder/tag_import.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/text.h"
#include "store/finder/tag_import_walk.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

// The order matters: a position here is a palette index and, in the default store, one less than
// the tag's id, so Red is 0 and tag 1. The colour numbers in the files count differently, with 6
// for red and 4 for blue.
const std::array<std::string, 7> kFavourites{"Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Gray"};

// The colour names of the tests, letter case aside (ASCII is enough here).
std::optional<std::uint8_t> colour_named(std::string_view name) {
  for (std::uint8_t k = 0; k < kFavourites.size(); ++k) {
    if (base::ascii_lower(name) == base::ascii_lower(kFavourites[k])) return k;
  }
  return std::nullopt;
}

TagImportCounts merge(TagStore& store, const std::vector<TaggedFile>& files) {
  return merge_imported_tags(store, files, kFavourites, colour_named);
}

std::vector<std::uint32_t> tags_on(const TagStore& store, const std::string& path) {
  // The store is keyed by normalized paths, so the lookup has to normalize too.
  const auto found = store.path_tags.find(normal_tag_path(path));
  return found == store.path_tags.end() ? std::vector<std::uint32_t>{} : found->second;
}

TEST(TagImport, ImportedTagsLandOnTheMatchingTagOrANewOne) {
  struct Case {
    const char* what;
    std::vector<TaggedFile> files;
    std::uint64_t created;
    std::vector<std::uint32_t> on_a;  // the tags of /f/a afterwards
  };
  // The default tags have the ids 1 to 7, so 8 is the first new one. A tag counts as a standard
  // colour only if name and number agree or the number is 0; "Blue" with 7 falls back to its name.
  const Case cases[] = {
      {"the standard red tag goes to the unnamed red one", {{"/f/a", {{"Red", 6}}}}, 0, {1}},
      {"a colourless \"Red\" matches by the red tag's name", {{"/f/a", {{"Red", 0}}}}, 0, {1}},
      {"\"Blue\" in orange is no standard tag but matches by name", {{"/f/a", {{"Blue", 7}}}}, 0, {5}},
      {"a new name is created once for two files",
       {{"/f/a", {{"Work", 4}}}, {"/f/b", {{"Work", 4}}}}, 1, {8}},
      // The desktop's attribute holds bare names: a colour's name in any
      // letter case is that colour's tag.
      {"a colourless \"red\" is the red tag", {{"/f/a", {{"red", 0}}}}, 0, {1}},
      {"so is \"GRAY\"", {{"/f/a", {{"GRAY", 0}}}}, 0, {7}},
      {"\"red\" in blue is a name of its own", {{"/f/a", {{"red", 4}}}}, 1, {8}},
  };
  for (const Case& c : cases) {
    // A fresh store for each case, otherwise a tag made by an earlier one would be matched and the
    // new id would not be 8.
    TagStore store = default_tag_store();
    const TagImportCounts counts = merge(store, c.files);
    EXPECT_EQ(counts.tags_created, c.created) << c.what;
    EXPECT_EQ(counts.files_touched, c.files.size()) << c.what;
    EXPECT_EQ(tags_on(store, "/f/a"), c.on_a) << c.what;
    // A second run finds everything in place.
    EXPECT_FALSE(merge(store, c.files).changed()) << c.what;
  }
}

TEST(TagImport, AMissingUnnamedColourTagIsCreatedOnceAndKeepsItsColour) {
  TagStore store = default_tag_store();
  ASSERT_TRUE(set_tag_name(store, 1, "Urgent"));  // no unnamed red tag any more
  // The second file names the colour only, as the desktop's attribute does.
  const std::vector<TaggedFile> files{{"/f/a", {{"Red", 6}}}, {"/f/b", {{"red", 0}}}};
  // The first file creates the tag and the second finds it by colour, which makes one tag but two
  // attachments.
  const TagImportCounts counts = merge(store, files);
  EXPECT_EQ(counts.tags_created, 1u);
  EXPECT_EQ(counts.attachments_added, 2u);
  const Tag& made = store.tags.back();
  EXPECT_TRUE(made.name.empty());
  EXPECT_EQ(made.color.kind, TagColor::Kind::palette);
  // Palette index 0 is Red's place in kFavourites, not the 6 from the file.
  EXPECT_EQ(made.color.payload[0], 0);
  EXPECT_EQ(tags_on(store, "/f/b"), std::vector<std::uint32_t>{made.id});
}

TEST(TagImport, UndoPutsTheParkedStoreBackOnce) {
  reset_tag_store_for_tests();
  const TagStore before = read_tags([](const TagStore& s) { return s; });
  // Must come before the merge, since undo brings back exactly what is parked here.
  park_tag_import_snapshot(before);
  change_tags([](TagStore& s) { merge(s, {{"/f/a", {{"Work", 0}}}}); });
  ASSERT_TRUE(undo_tag_import());
  const TagStore after = read_tags([](const TagStore& s) { return s; });
  EXPECT_EQ(after.tags, before.tags);
  EXPECT_EQ(after.path_tags, before.path_tags);
  // The content is old again but the revision still goes up; with the old number, a reader
  // comparing revisions would miss the undo.
  EXPECT_GT(after.revision, before.revision);  // readers see a change
  EXPECT_TRUE(tags_dirty());
  // The first undo used up the parked store.
  EXPECT_FALSE(undo_tag_import());
  reset_tag_store_for_tests();
}

TEST(TagImportWalk, HiddenEntriesAndLinksAreNotWalked) {
  quorin::testing::TempDir root;
  root.write("a.txt", "");
  root.write("sub/b.txt", "");
  root.write(".hidden/c.txt", "");
  root.write(".dot.txt", "");
  // Leads to a folder that the walk reaches anyway; following it would list b.txt a second time.
  std::filesystem::create_directory_symlink(root.path() / "sub", root.path() / "sublink");
  std::filesystem::create_symlink(root.path() / "a.txt", root.path() / "alink");
  std::vector<std::string> found = tag_import_candidates(root.path().string());
  // The file system returns entries in no fixed order.
  std::ranges::sort(found);
  const std::string r = root.path().string();
  // Folders are candidates as well as files, but the root itself is not.
  EXPECT_EQ(found, (std::vector<std::string>{r + "/a.txt", r + "/sub", r + "/sub/b.txt"}));
  // The second argument limits the number of results, here to 2 of the 3.
  EXPECT_EQ(tag_import_candidates(r, 2).size(), 2u);
  EXPECT_TRUE(tag_import_candidates(r + "/missing").empty());
}

}  // namespace
}  // namespace quorin::store
