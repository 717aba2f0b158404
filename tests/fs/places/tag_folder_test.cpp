/*
 * Checks that a tag lists the paths carrying it that are still on disk. Tags live in a store
 * shared by the whole process, so it is reset before and after.
 */
#include "fs/places/tag_folder.h"

#include <gtest/gtest.h>

#include "fs/listing/dir_listing.h"
#include "fs/locations/location.h"
#include "fs/places/places_services.h"
#include "store/tags/shared_tags.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

TEST(TagFolder, ListsTheTaggedPathsThatStillExist) {
  store::reset_tag_store_for_tests();
  quorin::testing::TempDir tmp;
  const std::string kept = tmp.write("kept.txt", "abc").string();
  const std::string folder = tmp.mkdir("Projects").string();
  const std::string gone = tmp.write("gone.txt", "x").string();
  store::change_tags([&](store::TagStore& tags) {
    for (const auto& path : {kept, folder, gone}) store::add_tag_to_path(tags, path, 1);
  });
  // Removed only after tagging, so the store still names a path that is gone.
  std::filesystem::remove(gone);

  const auto entries = list_tag_location(1, places_test_services());
  ASSERT_EQ(entries.size(), 2u);
  // Folders come first, although the file was tagged before it.
  EXPECT_EQ(entries[0].path, folder);
  EXPECT_TRUE(entries[0].is_folder);
  // A real folder's contents are counted later, unlike an archive folder's.
  EXPECT_EQ(entries[0].count_state, kCountPending);
  EXPECT_EQ(entries[1].name, "kept.txt");
  EXPECT_EQ(entries[1].size, 3u);
  EXPECT_TRUE(entries[1].modified.has_value());

  EXPECT_EQ(list_location(tag_location(1))->size(), 2u);
  EXPECT_TRUE(list_location(tag_location(5))->empty());
  store::reset_tag_store_for_tests();
}

}  // namespace
}  // namespace quorin::fs
