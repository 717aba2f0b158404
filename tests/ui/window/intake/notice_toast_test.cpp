/*
 * Checks how finished file operations are told to the user: notice_toast turns one ActivityNotice
 * into a toast or into nothing, and show_activity_notices does this for a list and fills the
 * window's toasts. The notices are built by hand, so no file operation runs. Messages are compared
 * word for word, which is why the fixture fixes the language.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "ops/jobs/activity_notice.h"
#include "ops/jobs/retry_slot.h"
#include "ui/window/intake/activity_notices.h"
#include "ui/window/intake/notice_toast.h"

namespace quorin::ui {
namespace {

using store::ActivityKind;

class NoticeToasts : public ::testing::Test {
 protected:
  // The language is shared by the whole process, so the previous one is kept here and put back in
  // TearDown for the tests that follow.
  void SetUp() override {
    previous = i18n::current_language();
    i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  }
  void TearDown() override { i18n::set_language(previous); }
  i18n::Language previous;
};

// What extra counts depends on the kind: skipped special files for extract, files that lost the
// tag for tag_del, megabytes for mem_gpu.
ops::ActivityNotice notice(ActivityKind kind, std::uint64_t ok, std::uint64_t fail,
                           std::optional<std::string> detail = {}, std::uint64_t extra = 0) {
  ops::ActivityNotice n;
  n.detail = std::move(detail);
  n.succeeded = ok;
  n.failed = fail;
  n.extra = extra;
  n.kind = kind;
  return n;
}

TEST_F(NoticeToasts, EachKindGivesItsMessageToastKindAndButton) {
  struct Case {
    ops::ActivityNotice notice;
    ToastKind kind;
    std::string message;
    // The number carried by the toast's button; empty means the toast must have no button.
    std::optional<std::uint8_t> action;
  };
  // The extract rows show how the total is built: 3 done, 1 failed and 2 skipped read as "3 of 6".
  // Skipped files alone make the toast Neutral, while a failure, or nothing extracted at all,
  // makes it Error. A rename that partly worked keeps button 9, and one that changed nothing has
  // none. usercmd_fail is an Error although its count of 3 sits in succeeded. A cfg_reset detail
  // that is not a known name falls back to the general message.
  const std::vector<Case> cases{
      {notice(ActivityKind::copy, 1, 0), ToastKind::Accent, "Copied 1 item", {}},
      {notice(ActivityKind::cut, 3, 0), ToastKind::Neutral, "Cut 3 items", {}},
      {notice(ActivityKind::paste, 4, 0), ToastKind::Accent, "Pasted 4 items", {}},
      {notice(ActivityKind::paste, 1, 0), ToastKind::Accent, "Pasted 1 item", {}},
      {notice(ActivityKind::paste, 0, 2), ToastKind::Error, "Paste failed", {}},
      {notice(ActivityKind::move, 2, 1), ToastKind::Error, "Moved 2, 1 failed", {}},
      {notice(ActivityKind::del, 2, 0), ToastKind::Neutral, "Deleted 2 items", 9},
      {notice(ActivityKind::del, 0, 2), ToastKind::Error, "Delete failed", {}},
      {notice(ActivityKind::del_perm, 1, 0), ToastKind::Neutral, "Permanently deleted 1 item", {}},
      {notice(ActivityKind::trash_back, 0, 1), ToastKind::Error, "Restore failed", {}},
      {notice(ActivityKind::extract, 5, 0), ToastKind::Accent, "Extracted 5 items", {}},
      {notice(ActivityKind::extract, 3, 0, {}, 2), ToastKind::Neutral,
       "Extracted 3 of 5 items; 2 special files skipped", {}},
      {notice(ActivityKind::extract, 3, 1, {}, 2), ToastKind::Error,
       "Extracted 3 of 6 items; 2 special files skipped", {}},
      {notice(ActivityKind::extract, 0, 0, {}, 2), ToastKind::Error,
       "Extracted 0 of 2 items; 2 special files skipped", {}},
      {notice(ActivityKind::undo, 0, 1), ToastKind::Error, "Undo failed", {}},
      {notice(ActivityKind::undo, 2, 1), ToastKind::Error, "Undid 2, 1 failed", {}},
      {notice(ActivityKind::newdir, 1, 0), ToastKind::Accent, "New folder created", {}},
      {notice(ActivityKind::rename, 3, 1), ToastKind::Error, "Renamed 3, 1 failed", 9},
      {notice(ActivityKind::rename, 0, 2), ToastKind::Error, "Rename failed", {}},
      {notice(ActivityKind::rule_hide, 2, 0, "*.tmp"), ToastKind::Neutral, "Hid \"*.tmp\" (2 rules)", 11},
      {notice(ActivityKind::tag_del, 1, 0, "Red", 4), ToastKind::Neutral,
       "Deleted tag \"Red\" and removed it from 4 files", 10},
      {notice(ActivityKind::tag_import, 7, 0, {}, 3), ToastKind::Accent,
       "Imported 3 tags across 7 files from file metadata", 15},
      {notice(ActivityKind::bm_del, 1, 0, "Docs"), ToastKind::Neutral, "Removed bookmark \"Docs\"", 12},
      {notice(ActivityKind::locale_out, 2, 0), ToastKind::Accent, "Exported 2 language templates", 21},
      {notice(ActivityKind::locale_out, 1, 1), ToastKind::Error,
       "Couldn't write the language template (config folder not writable)", {}},
      {notice(ActivityKind::lay_into, 1, 0, "Work"), ToastKind::Neutral, "Saved current window into \"Work\"", 13},
      {notice(ActivityKind::sys_install, 2, 1), ToastKind::Neutral, "Installed, but some integrations failed", {}},
      {notice(ActivityKind::sys_uninstall, 0, 1), ToastKind::Error, "Uninstall failed", {}},
      {notice(ActivityKind::sys_integ, 3, 1), ToastKind::Error, "Install failed", {}},
      {notice(ActivityKind::eject, 0, 1, "USB"), ToastKind::Error, "Could not eject \"USB\"", {}},
      {notice(ActivityKind::mem_gpu, 1, 0, {}, 384), ToastKind::Neutral,
       "Preview VRAM cache is nearly full (budget 384 MB)", 22},
      {notice(ActivityKind::usercmd, 0, 1, "Lint"), ToastKind::Error, "Could not start “Lint”", {}},
      {notice(ActivityKind::usercmd, 2, 0, "Lint"), ToastKind::Accent, "Started 2 processes", {}},
      {notice(ActivityKind::usercmd_fail, 3, 0, "Lint"), ToastKind::Error, "“Lint” failed (3 processes)", {}},
      {notice(ActivityKind::pv_new, 1, 0, "2", 1), ToastKind::Neutral, "Preview tab created beside group 2", 20},
      {notice(ActivityKind::cfg_reset, 1, 0, "vimkey_side"), ToastKind::Neutral,
       "Defaults restored: Vim Keys · Sidebar", {}},
      {notice(ActivityKind::cfg_reset, 1, 0, "nonsense"), ToastKind::Neutral, "Settings restored to defaults", {}},
  };
  for (const Case& c : cases) {
    // An empty result means no toast. The ASSERT stops there, because the checks below read
    // through it, and it names the kind since there is no message yet.
    const auto shown = notice_toast(c.notice);
    ASSERT_TRUE(shown) << store::activity_kind_name(c.notice.kind);
    EXPECT_EQ(shown->kind, c.kind) << c.message;
    EXPECT_EQ(shown->message, c.message);
    // The button is reduced to its action number, so a missing button and a wrong number fail in
    // the same comparison.
    EXPECT_EQ(shown->button ? std::optional(shown->button->action) : std::nullopt, c.action) << c.message;
  }
}

TEST_F(NoticeToasts, AFailureReasonIsAppendedAndCleanIntegrationResultsShowNothing) {
  ops::ActivityNotice failed = notice(ActivityKind::paste, 0, 3);
  // The reason only adds text after a colon; the base message stays "Paste failed".
  failed.reason = store::FailureReason{store::FailureCode::full, 0};
  EXPECT_EQ(notice_toast(failed)->message, "Paste failed: not enough space on the destination disk");
  // With the code os the second value selects the text: 5 is the system's error number for an
  // input/output error.
  failed.reason = store::FailureReason{store::FailureCode::os, 5};
  EXPECT_EQ(notice_toast(failed)->message, "Paste failed: input/output error");
  // Four successes and no failure give no toast, whereas the 3 and 1 case in the table above gives
  // an Error.
  EXPECT_EQ(notice_toast(notice(ActivityKind::sys_integ, 4, 0)), std::nullopt);
}

TEST_F(NoticeToasts, NoticesBecomeToastsInOrderAndAPermissionFailureDropsItsRetryRequest) {
  UiState window;
  // A request has to be waiting beforehand, or the last check would pass without anything having
  // been dropped.
  ops::store_retry_request(ops::RetryRequest{});
  ops::ActivityNotice denied = notice(ActivityKind::del_perm, 0, 2);
  denied.reason = store::FailureReason{store::FailureCode::perm, 0};
  // The middle notice is a clean integration result, so three notices make two toasts and the
  // other two keep their order.
  show_activity_notices(window, {notice(ActivityKind::copy, 2, 0), notice(ActivityKind::sys_integ, 1, 0), denied});

  // Stops the test on a wrong count, since the next lines index into the list.
  ASSERT_EQ(window.toasts.toasts.size(), 2u);
  EXPECT_EQ(window.toasts.toasts[0].message, "Copied 2 items");
  EXPECT_EQ(window.toasts.toasts[1].message, "Delete failed: permission denied");
  EXPECT_EQ(window.toasts.toasts[1].kind, ToastKind::Error);
  // Taking the request is how the test looks for it: empty here means the permission failure
  // removed it.
  EXPECT_FALSE(ops::take_retry_request().has_value());
}

}  // namespace
}  // namespace quorin::ui
