/*
 * Checks the process-wide layout library against its file on disk. load_layouts fills it,
 * write_back_layout and change_layouts alter it in memory, and save_layouts writes the file only
 * while the dirty flag is set. The fixture points the config folder into a temporary one before a
 * test touches the disk.
 */
#include "store/layouts/shared_layouts.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "store/app_data.h"
#include "store/layouts/layouts_ini.h"
#include "store/snapshot_fixtures.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::EnvGuard;
using quorin::testing::read_file;
using quorin::testing::TempDir;

class SharedLayoutsTest : public ::testing::Test {
 protected:
  // The library outlives a single test, so it is reset both here and in the destructor.
  SharedLayoutsTest() {
    reset_layouts_for_tests();
    env.set("HOME", home.path().string());
    env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  }
  ~SharedLayoutsTest() override { reset_layouts_for_tests(); }

  // A library of a locked "Template" and an open "Work", loaded from disk.
  void load_two() {
    // Reading gives ids anew in file order, so the tests can count on 1 for Template and 2 for
    // Work.
    LayoutLibrary library;
    library.entries = {{.name = "Template", .snapshot = one_tab("/t"), .id = 1, .locked = true},
                       {.name = "Work", .snapshot = one_tab("/w"), .id = 2}};
    ASSERT_TRUE(write_app_file(kLayoutsFileName, format_layouts(library, kPlainCodec)));
    load_layouts(kPlainCodec);
  }
  std::filesystem::path file() const { return home.path() / "cfg" / "quorin" / kLayoutsFileName; }

  // Members are destroyed in reverse order, so env is gone before the folder its variables point
  // into.
  TempDir home;
  EnvGuard env;
};

TEST_F(SharedLayoutsTest, WriteBackChangesOnlyAnOpenLayoutAndOnlyThenMarksItDirty) {
  load_two();
  const std::string before = read_file(file());

  write_back_layout(1, one_tab("/elsewhere"));  // locked: keeps its tree
  EXPECT_FALSE(layouts_dirty());
  save_layouts(kPlainCodec);
  EXPECT_EQ(read_file(file()), before);

  // A change the library saw without the dirty flag is not written either.
  change_layouts([](LayoutLibrary& library) { store_layout_snapshot(library, 2, one_tab("/quiet")); });
  save_layouts(kPlainCodec);
  EXPECT_EQ(read_file(file()), before);

  // This replaces the "/quiet" tree that is still held in memory, so the save below writes "/new".
  write_back_layout(2, one_tab("/new"));
  EXPECT_TRUE(layouts_dirty());
  save_layouts(kPlainCodec);
  EXPECT_FALSE(layouts_dirty());
  const LayoutLibrary saved = parse_layouts(read_file(file()), kPlainCodec);
  EXPECT_EQ(saved.entries[0].snapshot, one_tab("/t"));
  EXPECT_EQ(saved.entries[1].snapshot, one_tab("/new"));
}

TEST_F(SharedLayoutsTest, IdsAndIndexesTranslate) {
  load_two();
  EXPECT_EQ(layout_index_of(2), 1U);
  EXPECT_EQ(layout_index_of(3), std::nullopt);
  EXPECT_EQ(layout_id_at(0), 1U);
  EXPECT_EQ(layout_id_at(2), std::nullopt);
}

TEST_F(SharedLayoutsTest, AFailedWriteKeepsTheChangePending) {
  home.write("blocker", "a file where a folder should be");
  // The config path is now a plain file, so no folder can be made under it and the write has to
  // fail. change_layouts does not set the dirty flag, hence the separate mark.
  env.set("XDG_CONFIG_HOME", (home.path() / "blocker").string());
  change_layouts([](LayoutLibrary& library) { add_layout(library, "Work", one_tab("/w")); });
  mark_layouts_dirty();
  save_layouts(kPlainCodec);
  EXPECT_TRUE(layouts_dirty());
}

}  // namespace
}  // namespace quorin::store
