#include "store/activity/activity_ini.h"

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/activity/activity_log.h"
#include "store/activity/activity_retain.h"
#include "store/app_data.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

ActivityEntry entry(ActivityKind kind, std::vector<std::string> names) {
  ActivityEntry value;
  value.kind = kind;
  value.names = std::move(names);
  value.succeeded = 3;
  value.time = -5;
  return value;
}

TEST(ActivityIni, WritesTheFormatAndReadsItBack) {
  ActivityEntry full = entry(ActivityKind::paste, {"/d/a", "/d/b"});
  full.failed = 1;
  full.detail = "Tag";
  full.extra = 7;
  full.reason = FailureReason{FailureCode::os, -5};
  full.undone = true;
  full.seen = true;
  full.folder = "/d";
  const ActivityEntry bare = entry(ActivityKind::cfg_reset, {});
  const ActivityEntry entries[] = {full, bare};
  const std::string text = activity_log_text(entries);
  EXPECT_EQ(text,
            "schema = 1\n"
            "\n[a]\nt = -5\nk = paste\nn = 3\nf = 1\ns = Tag\nx = 7\ne = os:-5\nu = 1\nr = 1\nd = /d\ni = /d/a\ni = /d/b\n"
            "\n[a]\nt = -5\nk = cfg_reset\nn = 3\nf = 0\n");
  const LoadedActivity loaded = read_activity_log(text, 200);
  ASSERT_EQ(loaded.entries.size(), 2u);
  ActivityEntry expected = full;
  expected.id = 0;
  EXPECT_EQ(loaded.entries[0], expected);
  EXPECT_EQ(loaded.entries[1].kind, ActivityKind::cfg_reset);
  EXPECT_EQ(loaded.entries[1].id, 1u);
  EXPECT_EQ(loaded.next_id, 2u);
  EXPECT_EQ(read_activity_log(text, 0).entries.size(), 0u);
}

// Labels and paths are escaped: a line feed in a name cannot start a line of
// its own (here one that would add an item), blanks at the ends survive the
// reader's trim, and every entry comes back as it was.
TEST(ActivityIni, NamesOfAnyBytesComeBackAsTheyWere) {
  ActivityEntry spaced = entry(ActivityKind::tag_add, {" /d/lead", "/d/trail "});
  spaced.detail = " Tag with blanks ";
  ActivityEntry broken = entry(ActivityKind::paste, {"/d/bad\ni = /etc/passwd", "/d/100%\r"});
  broken.folder = "/d/x\n[a]\nk = del";
  broken.detail = "two\nlines";
  ActivityEntry controls = entry(ActivityKind::move, {"/d/c1\xC2\x85", "/d/\x7F"});
  const ActivityEntry entries[] = {spaced, broken, controls};
  const std::string text = activity_log_text(entries);
  EXPECT_EQ(text.find("\ni = /etc"), std::string::npos) << text;
  EXPECT_EQ(text.find("\nk = del"), std::string::npos) << text;
  const LoadedActivity loaded = read_activity_log(text, 10);
  ASSERT_EQ(loaded.entries.size(), 3u);
  for (std::size_t i = 0; i < loaded.entries.size(); ++i) {
    ActivityEntry expected = entries[i];
    expected.id = i;
    EXPECT_EQ(loaded.entries[i], expected) << i;
  }
}

TEST(ActivityIni, ReadingForgivesWhatItCannotUse) {
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += "i = /p" + std::to_string(i) + "\n";
  const LoadedActivity loaded = read_activity_log(
      "k = copy\n"                                   // before any block: ignored
      "[a]\nk = nope\nn = 1\n"                       // no kind: dropped
      "[a]\n  k = nope  \nk = copy\nn = x\ne = os:a\nu = yes\nr = true\n" + fifteen +
          "[a]\nk = del\ne = inuse\nu = true\nno equals here\nzz = 1\n"
          "[a]\nk = undo\ne = os:-5\n",
      10);
  ASSERT_EQ(loaded.entries.size(), 3u);
  EXPECT_EQ(loaded.entries[0].kind, ActivityKind::copy);
  EXPECT_EQ(loaded.entries[0].succeeded, 0u);
  EXPECT_FALSE(loaded.entries[0].reason);
  EXPECT_FALSE(loaded.entries[0].undone);
  EXPECT_TRUE(loaded.entries[0].seen);
  EXPECT_EQ(loaded.entries[0].names.size(), 12u);
  EXPECT_EQ(loaded.entries[1].reason, (FailureReason{FailureCode::inuse, 0}));
  EXPECT_TRUE(loaded.entries[1].undone);
  EXPECT_EQ(loaded.entries[2].reason, (FailureReason{FailureCode::os, -5}));
}

class ActivityLogStore : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    reset_activity_log_for_tests();
    env_.set("XDG_CONFIG_HOME", home_.path().string());
  }
  void TearDown() override {
    reset_activity_log_for_tests();
    SettingsTest::TearDown();
  }
  quorin::testing::TempDir home_;
  quorin::testing::EnvGuard env_;
};

TEST_F(ActivityLogStore, LoadsTrimsMarksAndSavesWhenDirty) {
  std::string text = "schema = 1\n";
  for (int i = 0; i < 5; ++i) text += "\n[a]\nk = copy\nn = " + std::to_string(i) + "\n";
  ASSERT_TRUE(write_app_file("activity.ini", text));
  set_activity_retain(1);
  load_activity_log();
  EXPECT_EQ(activity_entries().size(), 5u);
  EXPECT_EQ(activity_revision(), 0u);

  ASSERT_TRUE(save_activity());  // nothing changed: nothing written
  EXPECT_EQ(read_app_file("activity.ini"), text);

  EXPECT_TRUE(mark_activity_entry_seen(4));
  EXPECT_FALSE(mark_activity_entry_seen(4));
  EXPECT_FALSE(mark_activity_entry_undone(99));
  ASSERT_TRUE(save_activity());
  EXPECT_FALSE(activity_dirty());
  EXPECT_NE(read_app_file("activity.ini")->find("n = 4\nf = 0\nr = 1\n"), std::string::npos);

  set_activity_retain(0);  // the log follows the capacity
  EXPECT_TRUE(activity_entries().empty());
  ASSERT_TRUE(save_activity());
  EXPECT_EQ(read_app_file("activity.ini"), "schema = 1\n");
}

// "Mark all read" leaves an empty log alone, and counts as a change of any
// other even when every entry was seen already.
TEST_F(ActivityLogStore, MarkAllReadChangesEveryLogWithEntries) {
  EXPECT_FALSE(mark_all_activity_entries_seen());
  EXPECT_EQ(activity_revision(), 0u);
  EXPECT_FALSE(activity_dirty());

  ASSERT_TRUE(add_activity_entry(entry(ActivityKind::newdir, {"/d/new"})));
  ASSERT_TRUE(save_activity());
  const std::uint64_t before = activity_revision();
  EXPECT_TRUE(mark_all_activity_entries_seen());
  EXPECT_EQ(activity_revision(), before + 1);
  ASSERT_TRUE(save_activity());
  EXPECT_TRUE(mark_all_activity_entries_seen());  // all seen already
  EXPECT_EQ(activity_revision(), before + 2);
  EXPECT_TRUE(activity_dirty());
}

// A write that fails (here: the data folder cannot be made) keeps the change
// owed, so the next save writes it even when nothing changed since, and
// leaves a line in the exit log.
TEST_F(ActivityLogStore, AFailedSaveStaysPendingForTheNextOne) {
  ASSERT_TRUE(add_activity_entry(entry(ActivityKind::newdir, {"/d/new"})));
  env_.set("XDG_CONFIG_HOME", home_.write("file", "x").string());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(save_activity());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(activity_dirty());
  EXPECT_NE(err.find("save_activity: writing activity.ini failed: "), std::string::npos) << err;

  env_.set("XDG_CONFIG_HOME", home_.path().string());
  ASSERT_TRUE(save_activity());
  EXPECT_FALSE(activity_dirty());
  EXPECT_NE(read_app_file("activity.ini").value_or("").find("k = newdir\n"), std::string::npos);
}

// Every reason survives its stored word, and "os" is never a word of its own.
TEST(ActivityReasonWords, EveryCodeRoundTrips) {
  for (int code = 0; code <= static_cast<int>(FailureCode::changed); ++code) {
    const FailureReason reason{static_cast<FailureCode>(code), code == static_cast<int>(FailureCode::os) ? 13 : 0};
    EXPECT_EQ(failure_reason_from_word(failure_reason_word(reason)), reason) << failure_reason_word(reason);
  }
  EXPECT_FALSE(failure_reason_from_word(""));
  EXPECT_FALSE(failure_reason_from_word("os"));
}

}  // namespace
}  // namespace quorin::store
