/*
 * Drives the shared tag store through its whole cycle: load from tags.ini, change in memory, save
 * back. Changes set a dirty flag and raise a revision, and save_tags writes only while the flag is
 * set and clears it once the write succeeds. Every test runs in its own temporary config folder,
 * which the environment must point to before a load or save.
 */
#include "store/tags/shared_tags.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "store/app_data.h"
#include "store/settings/path_tags.h"
#include "store/tags/tags_ini.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::EnvGuard;
using quorin::testing::read_file;
using quorin::testing::TempDir;

// The store is process-wide: each test starts from the defaults and leaves
// them behind.
class SharedTagsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tag_store_for_tests();
    env_.set("HOME", home_.path().string());
    env_.set("XDG_CONFIG_HOME", (home_.path() / "cfg").string());
  }
  void TearDown() override { reset_tag_store_for_tests(); }

  TempDir home_;
  EnvGuard env_;
};

TEST_F(SharedTagsTest, LoadsTheFileAndLetsFileOperationsMoveAndForgetPaths) {
  load_tag_store();  // no file yet
  // With no file the built-in tags apply, and an id that names no tag gives the "untitled" text.
  EXPECT_EQ(tag_name_by_id(1), tag_display_name(default_tag_store().tags[0]));
  EXPECT_EQ(tag_name_by_id(42), i18n::tr(i18n::TextId::tag_untitled));

  // /a/bc begins with the same characters as /a/b but is not below it, so the move further down
  // must leave it alone.
  home_.write("cfg/quorin/tags.ini", "tag = 3 #102030 0 Work\nf = 3 /a/b/x\nf = 3 /a/bc\n");
  load_tag_store();
  EXPECT_EQ(tag_name_by_id(3), "Work");
  EXPECT_FALSE(tags_dirty());

  move_path_tags("/a/b", "/a/c");
  EXPECT_TRUE(tags_dirty());
  // Still 1 although a file was loaded before: loading does not count as a change, the move does.
  EXPECT_EQ(tags_revision(), 1u);
  EXPECT_EQ(path_tag_colors("/a/c/x").count, 1);
  EXPECT_EQ(path_tag_colors("/a/bc").count, 1);

  forget_path_tags("/a/c");
  EXPECT_EQ(path_tag_colors("/a/c/x").count, 0);
  move_path_tags("/nothing", "/here");
  // One move and one forget make 2. Moving a path without tags adds nothing.
  EXPECT_EQ(tags_revision(), 2u);
}

TEST_F(SharedTagsTest, SavesOnlyWhenDirty) {
  const auto dir = app_data_dir();
  ASSERT_TRUE(dir);
  save_tags();
  EXPECT_FALSE(std::filesystem::exists(*dir / "tags.ini"));

  change_tags([](TagStore& store) { return add_tag_to_path(store, "/p", 4); });
  EXPECT_TRUE(tags_dirty());
  save_tags();
  EXPECT_FALSE(tags_dirty());
  EXPECT_EQ(read_file(*dir / "tags.ini"), read_tags([](const TagStore& store) { return format_tags_ini(store); }));

  // A change that changes nothing leaves the flag alone.
  change_tags([](TagStore& store) { return add_tag_to_path(store, "/p", 4); });
  EXPECT_FALSE(tags_dirty());
}

TEST_F(SharedTagsTest, AFailedWriteKeepsTheChangePendingAndIsLogged) {
  home_.write("blocker", "a file where a folder should be");
  // The config home is now a regular file, so no folder can be created below it and the write has
  // to fail.
  env_.set("XDG_CONFIG_HOME", (home_.path() / "blocker").string());
  change_tags([](TagStore& store) { return add_tag_to_path(store, "/p", 4); });

  ::testing::internal::CaptureStderr();
  save_tags();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The flag stays set, so a later save can try again.
  EXPECT_TRUE(tags_dirty());
  EXPECT_NE(err.find("save_tags: writing tags.ini failed: "), std::string::npos) << err;
}

}  // namespace
}  // namespace quorin::store
