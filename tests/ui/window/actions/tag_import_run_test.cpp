/*
 * Checks merging tags from file metadata into the tag store, first with a ready list and then
 * through the background walk. An import that adds something logs one activity and keeps a
 * snapshot for undo. The walk's result stays apart until the window takes it, so a test has to
 * poll for it. The store is shared, hence the reset on both sides of each test.
 */
#include "ui/window/actions/tag_import_run.h"

#include <sys/xattr.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "store/activity/activity_log.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"
#include "support/ui_window_fixture.h"

namespace quorin::ui {
namespace {

class TagImportRunTest : public quorin::testing::UiWindowTest {
 protected:
  TagImportRunTest() {
    store::reset_tag_store_for_tests();
    store::clear_activity_history();
    open_window(dir.path().string());
  }
  ~TagImportRunTest() override { store::reset_tag_store_for_tests(); }

  std::size_t activity_count() { return store::activity_entries().size(); }
};

TEST_F(TagImportRunTest, ASecondImportFindsNothingNewAndKeepsTheFirstUndo) {
  const std::vector<store::TaggedFile> files{{at("a"), {{"Work", 0}}}, {at("b"), {{"Red", 6}}}};
  const store::TagImportCounts first = apply_imported_tags(ui, files, ctx);
  EXPECT_EQ(first.files_touched, 2u);
  ASSERT_EQ(activity_count(), 1u);
  EXPECT_EQ(store::activity_entries().front().kind, store::ActivityKind::tag_import);
  EXPECT_TRUE(store::has_tag_import_snapshot());

  // The same tags again add nothing. Had this call replaced the snapshot, the undo below would
  // bring back the already tagged state instead of the empty store.
  apply_imported_tags(ui, files, ctx);
  EXPECT_EQ(activity_count(), 1u);
  ASSERT_FALSE(ui.toasts.toasts.empty());
  EXPECT_EQ(ui.toasts.toasts.back().message, "No new tags found in file metadata");
  EXPECT_TRUE(store::has_tag_import_snapshot());

  undo_tag_import(ui, ctx);
  EXPECT_TRUE(store::read_tags([](const store::TagStore& s) { return s.path_tags.empty(); }));
  EXPECT_FALSE(store::has_tag_import_snapshot());
}

// The whole way: a file tagged through the desktop's attribute, found by the
// walk under the home folder, merged when the window takes the result.
TEST_F(TagImportRunTest, TagsOnFilesUnderHomeReachTheStore) {
  const std::string file = dir.write("docs/report.txt", "x").string();
  // The length 4 covers "Work" without its terminating zero.
  if (::setxattr(file.c_str(), "user.xdg.tags", "Work", 4, 0) != 0) GTEST_SKIP() << "no user attributes here";
  ASSERT_TRUE(start_tag_import(ui, dir.path().string()));
  ASSERT_TRUE(start_tag_import(ui, dir.path().string()));  // still running: starts nothing more
  bool landed = false;
  // At most 400 polls with 10 ms between them, about four seconds, so a walk that never finishes
  // fails the test instead of hanging it.
  for (int i = 0; i < 400 && !landed; ++i) {
    landed = take_tag_import_result(ui, ctx);
    if (!landed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(landed);
  EXPECT_FALSE(ui.tag_import);
  // Tags are filed under the normalised path, so the lookup has to convert the file name the same
  // way.
  EXPECT_EQ(store::read_tags([&](const store::TagStore& s) { return s.path_tags.count(store::normal_tag_path(file)); }),
            1u);
}

}  // namespace
}  // namespace quorin::ui
