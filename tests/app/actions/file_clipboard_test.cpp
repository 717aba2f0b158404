/*
 * Drives the process-wide file clipboard through a cut, a copy, an empty set and a text copy,
 * checking the cut flag, the path lookup and the activity log along the way. Clipboard and log
 * outlive a single test, so the fixture resets them first.
 */
#include "app/actions/file_clipboard.h"

#include <gtest/gtest.h>

#include "app/actions/file_job_starters.h"
#include "store/activity/activity_log.h"
#include "store/activity/activity_retain.h"

namespace quorin::app {
namespace {

class FileClipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_file_clipboard();
    store::reset_activity_log_for_tests();
    store::set_activity_retain(2);
  }
  void TearDown() override { clear_file_clipboard(); }
};

TEST_F(FileClipboard, CutPathsAreKnownComponentWiseUntilCleared) {
  set_file_clipboard({"/a/b.txt", "/a/c"}, true);
  EXPECT_TRUE(file_clipboard_is_cut());
  // The doubled and trailing slashes do not matter: this still names the cut path /a/c.
  EXPECT_TRUE(file_clipboard_cut_contains("/a//c/"));
  // Being a string prefix of /a/b.txt is not enough; whole components must match.
  EXPECT_FALSE(file_clipboard_cut_contains("/a/b"));
  EXPECT_EQ(store::activity_entries().front().kind, store::ActivityKind::cut);
  EXPECT_EQ(store::activity_entries().front().succeeded, 2u);

  set_file_clipboard({"/a/b.txt"}, false);
  EXPECT_FALSE(file_clipboard_is_cut());
  // The path is on the clipboard, but as a copy, so it does not count as cut.
  EXPECT_FALSE(file_clipboard_cut_contains("/a/b.txt"));
  EXPECT_EQ(read_file_clipboard(), (FileClipboardContent{.paths = {"/a/b.txt"}, .cut = false}));

  // An empty selection leaves the clipboard as it was; Copy Path empties it.
  set_file_clipboard({}, true);
  EXPECT_TRUE(read_file_clipboard().has_value());
  copy_paths_as_text({"/a/b.txt"});
  EXPECT_FALSE(read_file_clipboard().has_value());
}

}  // namespace
}  // namespace quorin::app
