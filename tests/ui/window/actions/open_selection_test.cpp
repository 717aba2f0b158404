/*
 * Checks what opening a selection, the cursor item or given paths does with files, folders, an
 * archive and Trash items. The fixture's services append each file path to opened, so a test can
 * compare what would have been launched; two tests pass the window's system services instead.
 * Refusals are read back from the toasts, and a large selection waits in the confirm dialog until
 * accept_confirm_dialog runs.
 */
#include "ui/window/actions/open_selection.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "support/ui_window_fixture.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_navigation.h"

namespace quorin::ui {
namespace {

// A window on folder "a" holding the folders d1 and d2 and the files
// f01 ... f21; opened files are recorded instead of reaching the desktop.
class OpenSelectionTest : public quorin::testing::UiWindowTest {
 protected:
  OpenSelectionTest() {
    dir.mkdir("a/d1");
    dir.mkdir("a/d2");
    // The leading zero makes plain name order equal number order; without it f10 would sort before
    // f2.
    for (int i = 1; i <= 21; ++i) dir.write("a/f" + std::string(i < 10 ? "0" : "") + std::to_string(i), "x");
    open_window(at("a"));
  }

  void select(const std::vector<std::string>& names) {
    // Adds to the selection without clearing it, so a test that selects in rounds has to clear in
    // between. Entries are full paths, not names.
    for (const std::string& name : names) tab().selection.insert(at("a/" + name));
  }
  std::vector<std::string> files(int n) const {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("f" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    return names;
  }
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    for (const Toast& t : ui.toasts.toasts) out.push_back(t.message);
    return out;
  }

  std::vector<std::string> opened;
  // The lambda writes into this fixture's opened, so the services must not be used after the
  // fixture is gone.
  OpenServices services{.open_file = [this](const std::string& path) { opened.push_back(path); },
                        .archive_browsable = {}};
};

TEST_F(OpenSelectionTest, MoreThanTwentyItemsAskFirstAndTheAcceptStepOpensThem) {
  struct Case {
    int files;
    bool asks;
  };
  // The two counts sit on either side of the limit. What one round leaves in the record, the
  // dialog and the selection is cleared before the next.
  for (const Case c : {Case{20, false}, Case{21, true}}) {
    SCOPED_TRACE(c.files);
    opened.clear();
    ui.confirm_dialog = ConfirmDialog{};
    tab().selection.clear();
    select(files(c.files));
    // True means the request was taken, not that files were opened: with 21 files it is true while
    // opened is still empty.
    EXPECT_TRUE(open_selection(ui, ctx, services));
    ASSERT_EQ(ui.confirm_dialog.open, c.asks);
    if (c.asks) {
      EXPECT_EQ(ui.confirm_dialog.kind, ConfirmKind::open_many_items);
      EXPECT_EQ(ui.confirm_dialog.title, "Open these 21 files?");
      EXPECT_TRUE(opened.empty());
      // The accept step receives only ui, yet the files land in opened, so the services given to
      // open_selection travel with the waiting question.
      EXPECT_TRUE(accept_confirm_dialog(ui));
    }
    EXPECT_EQ(opened.size(), static_cast<std::size_t>(c.files));
  }
  EXPECT_EQ(opened.front(), at("a/f01"));  // row order
}

TEST_F(OpenSelectionTest, FoldersGoInPlaceWhenAloneAndAsTabsWhenSeveral) {
  select({"d1"});
  EXPECT_TRUE(open_selection(ui, ctx, services));
  EXPECT_EQ(focused_pane(ui).tabs.size(), 1U);
  EXPECT_EQ(tab().location, at("a/d1"));

  // The current tab already shows d1 and stays as it is; d1 still gets a tab of its own, so one
  // tab plus two folders makes three.
  EXPECT_TRUE(open_paths(ui, ctx, {at("a/d1"), at("a/d2")}, {}, services));
  Pane& pane = focused_pane(ui);
  ASSERT_EQ(pane.tabs.size(), 3U);
  EXPECT_EQ(pane.tabs[1].location, at("a/d1"));
  EXPECT_EQ(pane.tabs[2].location, at("a/d2"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(OpenSelectionTest, TheWindowsServicesBrowseAnArchiveInPlace) {
  dir.write("a/bundle.zip", "never read: an archive file opens by its name");
  // The archive was written after the window had listed folder a, so the folder is listed again
  // before the cursor is put on the new file.
  ui::restart_listing(tab(), ctx);
  tab().cursor = at("a/bundle.zip");
  EXPECT_TRUE(open_selection(ui, ctx, system_open_services(ui.toasts)));
  EXPECT_EQ(tab().location, *fs::archive_location(at("a/bundle.zip"), ""));
  EXPECT_TRUE(ui.toasts.toasts.empty());
}

TEST_F(OpenSelectionTest, WithNothingSelectedTheCursorItemOpens) {
  // Neither a selection nor a cursor exists yet, so there is nothing to open and the call returns
  // false.
  EXPECT_FALSE(open_selection(ui, ctx, services));
  tab().cursor = at("a/f02");
  EXPECT_TRUE(open_selection(ui, ctx, services));
  EXPECT_EQ(opened, std::vector<std::string>{at("a/f02")});
}

TEST_F(OpenSelectionTest, ItemsInTheTrashAreRefusedWithAToast) {
  const std::string trashed = *fs::trash_item_location(at("a/old"), "/trash/files/old");
  const std::string trashed_folder = *fs::trash_item_location(at("a/gone"), "/trash/files/gone");
  struct Case {
    std::vector<std::string> folders;
    std::vector<std::string> files;
    bool opens;
    std::vector<std::string> opened_files;
  };
  const std::vector<Case> cases{
      {{trashed_folder}, {trashed}, true, {}},                  // only Trash items: nothing opens
      {{trashed_folder}, {trashed, at("a/f01")}, true, {at("a/f01")}},  // the rest opens after the toast
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.size());
    opened.clear();
    ui.toasts.toasts.clear();
    const std::string before = tab().location;
    // Both cases return true, even the one in which nothing opens: a refusal told by a toast
    // counts as handled.
    EXPECT_EQ(open_paths(ui, ctx, c.folders, c.files, services), c.opens);
    // Each case refuses two items, a folder and a file, but they share a single toast.
    EXPECT_EQ(toasts(), std::vector<std::string>{"Restore an item before you can open it"});
    EXPECT_EQ(opened, c.opened_files);
    EXPECT_EQ(tab().location, before);
    EXPECT_EQ(focused_pane(ui).tabs.size(), 1U);
  }
}

// The desktop's opener missing from PATH: the file does not open and the
// window says why, instead of nothing happening.
TEST_F(OpenSelectionTest, AMissingOpenerIsToldInAToast) {
  const char* saved = std::getenv("PATH");
  // Copied before PATH changes, because the pointer from getenv may not stay valid after setenv.
  const std::string old_path = saved != nullptr ? saved : "";
  // PATH will name just this empty folder, so the search for xdg-open finds nothing.
  dir.mkdir("empty-bin");
  ::setenv("PATH", at("empty-bin").c_str(), 1);
  // EXPECT rather than ASSERT, so that a failure still reaches the line that puts PATH back. The
  // call returns true although the file does not open.
  EXPECT_TRUE(open_paths(ui, ctx, {}, {at("a/f01")}, system_open_services(ui.toasts)));
  ::setenv("PATH", old_path.c_str(), 1);
  EXPECT_EQ(toasts(), std::vector<std::string>{"Can't open files: xdg-open is missing or could not start"});
}

}  // namespace
}  // namespace quorin::ui
