/*
 * Browses into a 7z archive whose file names are encrypted and follows the password from the
 * prompt to the listing. Entering the archive gives an empty tab, ask_browsed_archive_password
 * opens the dialog, and submit_archive_password remembers a fitting password and calls the
 * window's wake callback. The listing is renewed in a separate step: archive_unlocks_since names
 * the archives opened since a given generation, and relist_tabs_in_archives lists the tabs inside
 * them again. The tests carry out that step themselves.
 */
#include "ui/window/actions/archive_password_browse.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "fs/archives/archive_browsable.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "fs/archives/sealed_archive_lister.h"
#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "ops/archivers/find_archiver.h"
#include "ops/archivers/sealed_seven_zip_listing.h"
#include "ops/jobs/file_job_list.h"
#include "platform/process/process.h"
#include "support/archive_maker.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/tabs/archive_tab_relist.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_navigation.h"

namespace quorin::ui {
namespace {

// A fixed instant in whole seconds, far enough back that it cannot be confused with the time of
// the test run.
constexpr std::int64_t kWritten = 1700000000;

// A window on a folder holding a 7z archive whose names are encrypted (made
// by the installed 7-Zip, password "right"), which the external archiver
// lists once the password is known.
class ArchivePasswordBrowse : public quorin::testing::UiWindowTest {
 protected:
  // The work is done here and not in a constructor, because GTEST_SKIP and the ASSERT macros must
  // be able to keep the test body from running. TearDown still runs after a skip, so it has to
  // cope with a half-prepared fixture.
  void SetUp() override {
    archiver = ops::find_archiver();
    if (!archiver || archiver->family != ops::ArchiverFamily::seven_zip) GTEST_SKIP() << "no 7-Zip on PATH";
    reset();
    // The lister is set for the whole process; TearDown puts an empty one back so that later tests
    // do not use it.
    fs::set_sealed_archive_lister(ops::list_sealed_seven_zip);
    dir.write("src/docs/note.txt", "hello");
    // The first entry is the access time, the second the modification time. They are set before
    // packing, so the archive records this instant.
    const timespec times[2] = {{kWritten, 0}, {kWritten, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / "src/docs/note.txt").c_str(), times, 0), 0);
    archive = (dir.path() / "names.7z").string();
    // -mhe=on encrypts the headers along with the contents, which hides the names. The "--" ends
    // the switches, so a path cannot be taken for one. Packing the folder itself makes "docs" the
    // only entry at the archive's root.
    const auto made = platform::run_process_output(
        {.program = archiver->program,
         .args = {"a", "-pright", "-mhe=on", "--", archive, (dir.path() / "src/docs").string()}},
        std::chrono::seconds(60));
    ASSERT_TRUE(made.has_value() && made->status == 0);
    // The callback holds its own share of the counter, so it stays valid however long the window
    // keeps the callback.
    open_window(dir.path().string(), 800.0F, [wakes = wakes] { ++*wakes; });
  }
  void TearDown() override {
    fs::set_sealed_archive_lister({});
    reset();
  }
  static void wait_for_jobs() {
    // Gives up after about ten seconds (5000 times 2 ms) without reporting a failure.
    for (int i = 0; i < 5000; ++i) {
      bool running = false;
      for (const auto& job : ops::file_jobs_snapshot()) running |= !ops::is_finished(job->state());
      if (!running) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  static void reset() {
    fs::clear_archive_listing_cache_for_tests();
    fs::clear_archive_passwords_for_tests();
    ops::reset_file_jobs_for_tests();
  }

  // The location is dereferenced unchecked, so archive must already be set by SetUp.
  std::string inside(std::string_view inner) const { return *fs::archive_location(archive, inner); }
  void browse(std::string_view inner) { enter_folder(tab(), ctx, inside(inner)); }
  void type(std::string_view text) {
    text::clear_text_field(ui.archive_password_dialog.password);
    text::insert_text(ui.archive_password_dialog.password, text, fonts);
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const fs::DirEntry& e : tab().entries) out.push_back(e.name);
    return out;
  }

  std::optional<ops::ExternalArchiver> archiver;
  text::FontContext fonts = text::testing::pinned_fonts();
  std::shared_ptr<int> wakes = std::make_shared<int>(0);
  std::string archive;
};

TEST_F(ArchivePasswordBrowse, BrowsingAsksThenAWrongAndARightPasswordListTheArchive) {
  // An empty inner path means the root of the archive.
  browse("");
  EXPECT_TRUE(tab().entries.empty());
  ASSERT_TRUE(ask_browsed_archive_password(ui, fonts));
  const ArchivePasswordDialog& d = ui.archive_password_dialog;
  // d.browse marks a prompt opened for browsing; an extraction fills d.pending instead.
  ASSERT_TRUE(d.open && d.browse);
  EXPECT_FALSE(d.wrong);
  EXPECT_EQ(d.browse->archive, archive);
  EXPECT_EQ(text::layout_text(d.texts->title), "Enter Password");
  EXPECT_EQ(text::layout_text(d.texts->prompt), "This archive is encrypted — enter password");
  EXPECT_EQ(text::layout_text(d.texts->archive_name), "names.7z");
  EXPECT_FALSE(ask_browsed_archive_password(ui, fonts));  // already asking

  EXPECT_FALSE(submit_archive_password(ui));  // an empty field does nothing
  type("wrong");
  EXPECT_TRUE(submit_archive_password(ui));
  EXPECT_TRUE(d.open);
  EXPECT_TRUE(d.wrong);
  EXPECT_EQ(text::selection(d.password), (std::pair<std::size_t, std::size_t>{0, 5}));
  EXPECT_FALSE(fs::archive_password_known(archive));
  // A refused password unlocks nothing, so no window is woken.
  EXPECT_EQ(*wakes, 0);

  // Taken before the right password is given, so that the later query returns only unlocks made
  // after this point.
  const std::uint64_t seen = fs::archive_unlocks_since(0).generation;
  type("right");
  EXPECT_TRUE(submit_archive_password(ui));
  EXPECT_FALSE(d.open);
  EXPECT_FALSE(d.browse);
  EXPECT_TRUE(fs::archive_password_known(archive));
  EXPECT_EQ(*wakes, 1);  // every window looks at the unlock
  const fs::ArchiveUnlocks unlocks = fs::archive_unlocks_since(seen);
  // Up to here the tab is still empty; this call is what lists it again.
  ASSERT_TRUE(relist_tabs_in_archives(window_panes(ui), unlocks.archives, ctx));
  ASSERT_EQ(names(), std::vector<std::string>{"docs"});
  // With the archive listed there is nothing left to ask for.
  EXPECT_FALSE(ask_browsed_archive_password(ui, fonts));

  // The member shows the time 7-Zip printed for it, back as the instant the
  // file was written.
  browse("docs");
  ASSERT_EQ(names(), std::vector<std::string>{"note.txt"});
  ASSERT_TRUE(tab().entries[0].modified.has_value());
  EXPECT_EQ(tab().entries[0].modified->seconds, kWritten);
}

// Cancel leaves the tab waiting: it is not asked again for the same listing,
// only when the user asks or the tab lists the place anew. Nothing is asked
// while another dialog holds the window.
TEST_F(ArchivePasswordBrowse, ClosedPromptIsNotAskedAgainForTheSameListing) {
  browse("");
  ui.confirm_dialog.open = true;
  EXPECT_FALSE(ask_browsed_archive_password(ui, fonts));
  ui.confirm_dialog.open = false;
  ASSERT_TRUE(ask_browsed_archive_password(ui, fonts));
  close_archive_password_dialog(ui.archive_password_dialog);
  // Closing the prompt does not end the need for a password; it only stops the unasked repeat. The
  // two are therefore checked separately.
  EXPECT_TRUE(browse_password_wanted(ui).has_value());
  EXPECT_FALSE(ask_browsed_archive_password(ui, fonts));
  // The last argument stands for a request by the user, which overrides the earlier cancel.
  EXPECT_TRUE(ask_browsed_archive_password(ui, fonts, true));
  close_archive_password_dialog(ui.archive_password_dialog);
  // Leaving and entering again produces a new listing, for which the prompt may appear once more.
  enter_folder(tab(), ctx, dir.path().string());
  EXPECT_FALSE(browse_password_wanted(ui).has_value());
  browse("");
  EXPECT_TRUE(ask_browsed_archive_password(ui, fonts));
}

// Every tab inside the archive lists it again once its password is
// accepted, also when the password came from an extraction; tabs elsewhere
// are left alone.
TEST_F(ArchivePasswordBrowse, AnExtractionPasswordRelistsEveryTabInsideTheArchive) {
  // Sets up three tabs in one pane: "docs" inside the archive, the archive's root, and the plain
  // folder, which has the focus.
  browse("docs");
  open_new_tab_activated(window_panes(ui), ctx, inside(""));
  const std::string folder = dir.path().string();
  open_new_tab_activated(window_panes(ui), ctx, folder);
  ASSERT_EQ(focused_pane(ui).tabs.size(), 3u);
  // Counted before "out" is created in the same folder. Listing this tab again would find one
  // entry more, so an unchanged count later proves that it was left alone.
  const std::size_t folder_entries = tab().entries.size();

  ASSERT_EQ(start_extract(ui, fonts, archive, ops::ExtractTarget::into(dir.mkdir("out"))), ExtractStart::asked_password);
  const std::uint64_t seen = fs::archive_unlocks_since(0).generation;
  type("right");
  ASSERT_TRUE(submit_archive_password(ui));
  // A lower bound, since this password also sets an extraction going, unlike the one given while
  // browsing.
  EXPECT_GE(*wakes, 1);
  const fs::ArchiveUnlocks unlocks = fs::archive_unlocks_since(seen);
  EXPECT_EQ(unlocks.archives, std::vector<std::string>{archive});
  ASSERT_TRUE(relist_tabs_in_archives(window_panes(ui), unlocks.archives, ctx));

  const Pane& pane = focused_pane(ui);
  std::vector<std::vector<std::string>> listed;
  for (const Tab& t : pane.tabs) {
    // The folder tab is skipped, so listed holds the two archive tabs in tab order: first the
    // contents of "docs", then the root.
    if (!fs::location_in_archive(t.location, archive)) continue;
    std::vector<std::string> n;
    for (const fs::DirEntry& e : t.entries) n.push_back(e.name);
    listed.push_back(std::move(n));
  }
  EXPECT_EQ(listed, (std::vector<std::vector<std::string>>{{"note.txt"}, {"docs"}}));
  EXPECT_EQ(tab().entries.size(), folder_entries);
  // No tab lies inside this archive, so nothing is listed and the result is false.
  EXPECT_FALSE(relist_tabs_in_archives(window_panes(ui), std::vector<std::string>{"/elsewhere.7z"}, ctx));
  // The accepted password started an extraction, which must end before TearDown resets the job
  // list.
  wait_for_jobs();
}

}  // namespace
}  // namespace quorin::ui
