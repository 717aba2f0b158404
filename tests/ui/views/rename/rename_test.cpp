/*
 * Drives renaming of files in a temporary folder through the window's state and checks both that
 * state and the files on disk. A single rename begins on a path, takes its text in the editor and
 * is committed; the commit renames, keeps the editor open with an error, or opens a dialog that
 * renames once accepted. A batch rename opens on the selection, recomputes its rows after a
 * pattern change, and applies them only when no row conflicts. The tests set editor text and times
 * directly instead of sending input events.
 */
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ops/naming/sibling_name.h"
#include "support/temp_dir.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// The pair holds a start and an end offset. The last dot ends the stem, so "a.tar.gz" selects
// "a.tar", 5 characters. A dot that begins the name starts no extension, and a folder's dot is
// simply part of its name, so these are selected whole.
TEST(InlineRename, SelectsTheStemOfAFileAndTheWholeOfOtherNames) {
  struct Case {
    const char* name;
    bool folder;
    std::size_t end;
  };
  const Case cases[] = {
      {"photo.jpeg", false, 5}, {".profile", false, 8},  {"b (2).txt", false, 5},
      {"a.tar.gz", false, 5},   {"README", false, 6},    {"my.folder", true, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rename_selection(c.name, c.folder), (std::pair<std::size_t, std::size_t>{0, c.end})) << c.name;
  }
}

TEST(InlineRename, LongNamesAreShortenedAroundAnEllipsis) {
  EXPECT_EQ(shorten_name("short.txt"), "short.txt");
  // Thirty characters is the longest name left alone here. The 41 characters below become 19 from
  // the front, the ellipsis and 10 from the end, which is 30 again and keeps the extension in
  // view.
  const std::string thirty(30, 'x');
  EXPECT_EQ(shorten_name(thirty), thirty);
  EXPECT_EQ(shorten_name("abcdefghijklmnopqrstuvwxyz-0123456789.txt"), "abcdefghijklmnopqrs…456789.txt");
  // Characters, not bytes.
  EXPECT_EQ(shorten_name(std::string(10, 'a') + "ééééééééééééééééééééé"), std::string(10, 'a') + "ééééééééé…éééééééééé");
}

class RenameInFolder : public quorin::testing::UiWindowTest {
 protected:
  RenameInFolder() {
    // Each file holds its own stem, so reading a file after a rename tells which one it was.
    dir.write("a.txt", "a");
    dir.write("b.txt", "b");
  }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
  bool exists(const std::string& name) const { return ops::path_exists(dir.path() / name); }
  // Hides the base method to open on the test's own folder. It is not called by the constructor,
  // so a test can add files first, as the hard link test does.
  void open_window() { UiWindowTest::open_window(dir.path().string()); }

  // Replaces the editor's whole text and commits. The editor may still be open afterwards,
  // depending on the outcome returned.
  InlineRenameCommit type_and_commit(const std::string& item, const std::string& typed) {
    EXPECT_TRUE(begin_inline_rename(ui, path(item), fonts));
    ui.inline_rename->editor.field.text = typed;
    return commit_inline_rename(ui, ctx, fonts);
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(RenameInFolder, CommitOutcomes) {
  open_window();
  // The spaces around the typed name do not count. What is left is the old name, so the commit is
  // done and the file stays as it was.
  EXPECT_EQ(type_and_commit("a.txt", " a.txt "), InlineRenameCommit::done);
  EXPECT_FALSE(ui.inline_rename);
  EXPECT_TRUE(exists("a.txt"));

  // A slash cannot be part of a name. The editor stays open to show the error, and the next call
  // begins again on top of it.
  EXPECT_EQ(type_and_commit("a.txt", "bad/name"), InlineRenameCommit::invalid_name);
  ASSERT_TRUE(ui.inline_rename);
  EXPECT_TRUE(ui.inline_rename->editor.error);

  EXPECT_EQ(type_and_commit("a.txt", "c.txt"), InlineRenameCommit::done);
  EXPECT_TRUE(exists("c.txt"));
  EXPECT_FALSE(exists("a.txt"));
  // The cursor is kept as a path, so it has to follow the file to its new name.
  EXPECT_EQ(tab().cursor, path("c.txt"));
  EXPECT_FALSE(begin_inline_rename(ui, "", fonts));
}

TEST_F(RenameInFolder, ATakenNameAsksForTheNextFreeOne) {
  open_window();
  // The commit itself touches no file when the name is taken; the rename waits until the dialog is
  // accepted.
  EXPECT_EQ(type_and_commit("a.txt", "b.txt"), InlineRenameCommit::confirm_shown);
  EXPECT_TRUE(ui.confirm_dialog.open);
  EXPECT_EQ(ui.confirm_dialog.kind, ConfirmKind::rename_clash);
  EXPECT_EQ(ui.confirm_dialog.title, "Rename “a.txt” to “b (2).txt”?");
  EXPECT_TRUE(exists("a.txt"));
  ASSERT_TRUE(accept_confirm_dialog(ui));
  EXPECT_FALSE(exists("a.txt"));
  // The contents prove that a.txt moved to the free name and that b.txt was not overwritten.
  EXPECT_EQ(quorin::testing::read_file(dir.path() / "b (2).txt"), "a");
  EXPECT_EQ(quorin::testing::read_file(dir.path() / "b.txt"), "b");
  EXPECT_EQ(tab().cursor, path("b (2).txt"));
}

TEST_F(RenameInFolder, AHardLinkOfTheItemIsAnotherName) {
  // Both names lead to the same file. A check by file identity alone would take this for a rename
  // to itself; the name must still count as taken.
  ASSERT_EQ(::link(path("a.txt").c_str(), path("link.txt").c_str()), 0);
  open_window();
  EXPECT_EQ(type_and_commit("a.txt", "link.txt"), InlineRenameCommit::confirm_shown);
  EXPECT_TRUE(exists("a.txt"));
}

TEST_F(RenameInFolder, ASlowSecondClickRenamesTheCursorItemOnceItsWaitIsOver) {
  open_window();
  // A made-up time that is passed in by hand, so the test never has to wait.
  const base::SteadyTime due = base::SteadyTime{} + std::chrono::seconds(10);
  tab().cursor = path("a.txt");
  ui.pointer.delayed_folder_press = DelayedFolderPress{path("a.txt"), due};
  // One millisecond early the press stays pending. At exactly the due time it starts the rename
  // and is used up.
  EXPECT_FALSE(start_delayed_rename(ui, due - std::chrono::milliseconds(1), fonts));
  EXPECT_TRUE(ui.pointer.delayed_folder_press);
  EXPECT_TRUE(start_delayed_rename(ui, due, fonts));
  ASSERT_TRUE(ui.inline_rename);
  EXPECT_EQ(ui.inline_rename->path, path("a.txt"));
  EXPECT_EQ(text::selected_text(ui.inline_rename->editor.field), "a");
  EXPECT_FALSE(ui.pointer.delayed_folder_press);

  // The cursor moved on meanwhile: nothing starts.
  ui.inline_rename.reset();
  ui.pointer.delayed_folder_press = DelayedFolderPress{path("a.txt"), due};
  tab().cursor = path("b.txt");
  EXPECT_FALSE(start_delayed_rename(ui, due, fonts));
  EXPECT_FALSE(ui.inline_rename);
}

TEST_F(RenameInFolder, BatchBarPreviewsAppliesAndRefusesABadPattern) {
  open_window();
  tab().selection = {path("a.txt"), path("b.txt")};
  // Left open on purpose: opening the batch bar has to close it.
  ASSERT_TRUE(begin_inline_rename(ui, path("a.txt"), fonts));
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  EXPECT_FALSE(ui.inline_rename);
  BatchRenameSession& bar = *ui.batch_rename;
  ASSERT_EQ(bar.rows.size(), 2U);
  EXPECT_EQ(text::layout_text(bar.status), "2 items · 0 to rename · no conflicts");

  // An unclosed group is not a valid regex. Applying is refused by the call itself too, not only
  // by the disabled button state.
  bar.pattern.text = "(";
  batch_rename_recompute(bar, fonts);
  EXPECT_EQ(text::layout_text(bar.status), "Bad regex");
  EXPECT_FALSE(rename_apply_enabled(bar));
  EXPECT_FALSE(apply_batch_rename(ui, ctx, fonts));

  // "^" matches the empty place before the first character, so the replacement becomes a prefix:
  // a.txt gives x-a.txt and b.txt gives x-b.txt.
  bar.pattern.text = "^";
  bar.replacement.text = "x-";
  batch_rename_recompute(bar, fonts);
  const auto result_of = [&](const std::string& name) { return bar.rows[bar.row_of_name.at(name)].result; };
  EXPECT_EQ(result_of("a.txt"), ops::BatchRowResult::rename);
  EXPECT_FALSE(bar.row_of_name.contains("nothing.txt"));
  ASSERT_TRUE(begin_batch_row_edit(bar, "b.txt", fonts));
  // This is the name the pattern gives a.txt. Both rows that want it count as conflicts, hence 2,
  // and the whole batch is refused.
  bar.row_editor->field.text = "x-a.txt";
  commit_batch_row_edit(bar, fonts);
  EXPECT_EQ(result_of("b.txt"), ops::BatchRowResult::conflict);
  EXPECT_EQ(text::layout_text(bar.status), "2 items · 2 conflicts");
  EXPECT_FALSE(apply_batch_rename(ui, ctx, fonts));

  ASSERT_TRUE(begin_batch_row_edit(*ui.batch_rename, "b.txt", fonts));
  ui.batch_rename->row_editor->field.text = "b.txt";
  commit_batch_row_edit(*ui.batch_rename, fonts);
  // Typing the old name back drops the row's own name: the pattern applies.
  EXPECT_EQ(text::layout_text(ui.batch_rename->status), "2 items · 2 to rename · no conflicts");
  // An editor closed on the name the pattern gives keeps no name of its
  // own either: the row goes on following the pattern.
  ASSERT_TRUE(begin_batch_row_edit(*ui.batch_rename, "b.txt", fonts));
  commit_batch_row_edit(*ui.batch_rename, fonts);
  EXPECT_FALSE(ui.batch_rename->rows[ui.batch_rename->row_of_name.at("b.txt")].override_name);
  EXPECT_TRUE(apply_batch_rename(ui, ctx, fonts));
  EXPECT_FALSE(ui.batch_rename);
  EXPECT_TRUE(exists("x-a.txt"));
  EXPECT_TRUE(exists("x-b.txt"));
  // The selected paths named files that no longer exist under those names, so the selection is
  // emptied.
  EXPECT_TRUE(tab().selection.empty());
}

}  // namespace
}  // namespace quorin::ui
