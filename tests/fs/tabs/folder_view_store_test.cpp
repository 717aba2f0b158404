/*
 * Checks which locations get a key for remembering their view, and that a stored view is found
 * again only under exactly the same path.
 */
#include "fs/tabs/folder_view_store.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {
namespace {

TEST(FolderViewKey, NamesWhatIsRememberedAndNothingElse) {
  EXPECT_EQ(folder_view_key(""), "@ThisPC");
  EXPECT_EQ(folder_view_key(trash_location()), "@Trash");
  EXPECT_EQ(folder_view_key(tag_location(7)), "@Tag:7");
  EXPECT_EQ(folder_view_key("/home/u/Photos"), "/home/u/Photos");
  // No key means that the view of such a location is not remembered.
  EXPECT_EQ(folder_view_key(welcome_location()), std::nullopt);
  EXPECT_EQ(folder_view_key(*archive_location("/tmp/a.zip", "inner")), std::nullopt);
}

TEST(FolderViewKey, PathsCompareExactly) {
  store::view_ownership.set(3);
  store::reset_folder_views_for_tests();
  FolderView by_size;
  by_size.sort_key = SortKey::Size;
  store_folder_view("/home/u/Photos", by_size);
  EXPECT_EQ(lookup_folder_view("/home/u/Photos"), by_size);
  EXPECT_EQ(lookup_folder_view("/home/u/photos"), std::nullopt);
  EXPECT_EQ(lookup_folder_view("/home/u/Photos/"), std::nullopt);
  // After this reset even the exact path finds nothing: a lookup depends on the ownership setting
  // as well as on what was stored.
  store::view_ownership.reset();
  EXPECT_EQ(lookup_folder_view("/home/u/Photos"), std::nullopt);
  store::reset_folder_views_for_tests();
}

}  // namespace
}  // namespace quorin::fs
