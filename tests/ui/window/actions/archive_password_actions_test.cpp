/*
 * Follows an extraction from an encrypted archive through the password dialog. start_extract
 * either starts a job at once or opens the dialog and keeps the extraction pending;
 * submit_archive_password then tries the typed text, and an accepted password starts what was
 * waiting. Accepted passwords are remembered, which later extractions and member previews rely on.
 * That memory, the listing cache and the job list are shared by the whole process, so the fixture
 * resets them around each test.
 */
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "fs/locations/location.h"
#include "ops/jobs/file_job_list.h"
#include "preview/requests/archive_browser_reader.h"
#include "preview/requests/preview_keys.h"
#include "support/archive_maker.h"
#include "support/temp_dir.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using quorin::testing::made_file;
using quorin::testing::MadeFormat;

class ArchivePasswordActions : public quorin::testing::UiWindowTest {
 protected:
  ArchivePasswordActions() {
    reset();
    open_window(dir.path().string());
  }
  ~ArchivePasswordActions() override {
    // Jobs have to end before the reset and before the temporary folder goes away, as they write
    // into it.
    wait_for_jobs();
    reset();
  }
  static void reset() {
    fs::clear_archive_listing_cache_for_tests();
    fs::clear_archive_passwords_for_tests();
    ops::reset_file_jobs_for_tests();
  }
  static void wait_for_jobs() {
    // Waits up to 2000 times 2 ms, about four seconds, and then returns without a failure; a stuck
    // job shows up in the checks that follow.
    for (int i = 0; i < 2000; ++i) {
      bool running = false;
      for (const auto& job : ops::file_jobs_snapshot()) running |= !ops::is_finished(job->state());
      if (!running) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::string archive(const std::string& name, MadeFormat format) {
    const auto file = dir.path() / name;
    // A failed EXPECT does not stop the helper, so the path is returned even when no archive was
    // made.
    EXPECT_TRUE(quorin::testing::make_archive(file, format, {made_file("inside.txt", "data")}));
    return file.string();
  }
  ops::ExtractTarget into(const std::string& folder) { return ops::ExtractTarget::into(dir.mkdir(folder)); }
  void type(std::string_view text) {
    // insert_text adds to what is there, so the field is emptied first.
    text::clear_text_field(ui.archive_password_dialog.password);
    text::insert_text(ui.archive_password_dialog.password, text, fonts);
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(ArchivePasswordActions, AskedOnceThenTheSecondExtractionRunsAtOnce) {
  const std::string zip = archive("locked.zip", MadeFormat::zip_aes);
  ASSERT_EQ(start_extract(ui, fonts, zip, into("first")), ExtractStart::asked_password);
  // A reference, so the checks further down see each change submit_archive_password makes to the
  // dialog.
  const ArchivePasswordDialog& d = ui.archive_password_dialog;
  ASSERT_TRUE(d.open);
  EXPECT_EQ(text::layout_text(d.texts->archive_name), "locked.zip");
  EXPECT_EQ(text::layout_text(d.texts->title), "Enter Password");
  // No job may exist while the password is still missing.
  EXPECT_TRUE(ops::file_jobs_snapshot().empty());

  EXPECT_FALSE(submit_archive_password(ui));  // an empty field does nothing
  type("wrong");
  // The result tells that a password was tried, not that it fitted: a wrong one also gives true,
  // and d.open and d.wrong show the refusal.
  EXPECT_TRUE(submit_archive_password(ui));
  EXPECT_TRUE(d.open);
  EXPECT_TRUE(d.wrong);
  // All of it is selected, so the next key replaces it.
  EXPECT_EQ(text::selection(d.password), (std::pair<std::size_t, std::size_t>{0, 5}));
  // A refused password must not be remembered.
  EXPECT_TRUE(fs::archive_needs_password(zip));

  type("secret");
  // Accepting the password starts the pending extraction into "first" by itself; start_extract is
  // not called again.
  EXPECT_TRUE(submit_archive_password(ui));
  EXPECT_FALSE(d.open);
  EXPECT_FALSE(d.pending);
  wait_for_jobs();
  EXPECT_EQ(quorin::testing::read_file(dir.path() / "first/inside.txt"), "data");

  EXPECT_EQ(start_extract(ui, fonts, zip, into("second")), ExtractStart::started);
  wait_for_jobs();
  EXPECT_EQ(quorin::testing::read_file(dir.path() / "second/inside.txt"), "data");
}

// Previews of members failed while the password was unknown; once it is
// accepted they are asked for again and read.
TEST_F(ArchivePasswordActions, AcceptedPasswordLetsFailedMemberPreviewsRetry) {
  const std::string zip = archive("locked.zip", MadeFormat::zip_aes);
  EXPECT_FALSE(preview::read_member_with_archive_browser(zip, "inside.txt", 100));
  const std::uint64_t key = preview::main_preview_key(*fs::archive_location(zip, "inside.txt"));
  // The failures are entered by hand under the key of this member, in place of real preview
  // requests.
  ui.preview.text_failed.insert(key);
  ui.preview.image_failed.insert(key);
  ASSERT_EQ(start_extract(ui, fonts, zip, into("out")), ExtractStart::asked_password);
  type("wrong");
  submit_archive_password(ui);
  EXPECT_TRUE(ui.preview.text_failed.contains(key));  // a refused password changes nothing
  type("secret");
  submit_archive_password(ui);
  EXPECT_TRUE(ui.preview.text_failed.empty());
  EXPECT_TRUE(ui.preview.image_failed.empty());
  // The same call gave nothing at the start of the test; now the remembered password opens the
  // member. The limit of 100 lies well above its four bytes.
  const auto bytes = preview::read_member_with_archive_browser(zip, "inside.txt", 100);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "data");
}

TEST_F(ArchivePasswordActions, ArchivesWithoutEncryptionNeverAsk) {
  // Covers a format made without any password and a zip, which could be encrypted but is not.
  for (const auto& [name, format] : {std::pair{"plain.tar.gz", MadeFormat::tar_gz}, std::pair{"plain.zip", MadeFormat::zip}}) {
    EXPECT_EQ(start_extract(ui, fonts, archive(name, format), into(std::string(name) + ".out")), ExtractStart::started)
        << name;
    EXPECT_FALSE(ui.archive_password_dialog.open);
  }
}

TEST_F(ArchivePasswordActions, ClosingDropsTheWaitingExtraction) {
  const std::string zip = archive("locked.zip", MadeFormat::zip_zipcrypto);
  ASSERT_EQ(start_extract(ui, fonts, zip, into("out")), ExtractStart::asked_password);
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  const Rect ok = archive_password_ok_rect(d, 800, 600);
  const Rect field = archive_password_field_rect(d, 800, 600);
  // The left and top edges belong to the button, while the right edge no longer does: with x = 300
  // and a width of 80 the button would cover 300 up to, but not including, 380.
  EXPECT_EQ(archive_password_dialog_hit(d, 800, 600, ok.x, ok.y), 0);
  EXPECT_EQ(archive_password_dialog_hit(d, 800, 600, ok.x + ok.width, ok.y), 3);  // right edge is outside Extract
  EXPECT_EQ(archive_password_dialog_hit(d, 800, 600, field.x + 1, field.y + 1), 2);
  EXPECT_EQ(archive_password_dialog_hit(d, 800, 600, 1, 1), 4);
  close_archive_password_dialog(d);
  EXPECT_FALSE(d.pending);
  // The point that hit the button before now gives the same result as a point outside, because the
  // dialog is closed.
  EXPECT_EQ(archive_password_dialog_hit(d, 800, 600, ok.x, ok.y), 4);
  EXPECT_TRUE(ops::file_jobs_snapshot().empty());
  // The target folder was already created by into, so the check is that nothing was written to it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "out"));
}

}  // namespace
}  // namespace quorin::ui
