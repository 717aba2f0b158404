/*
 * Exercises a small form, placed next to an anchor rectangle, that adds, edits or removes the
 * bookmark of one path, and the function that computes its place. The shared store, activity log
 * and settings outlive a test, so the fixture resets them first. A test opens the form for a path,
 * changes it through the name field, the folder selection, keys or presses, commits it, and reads
 * the store and log back. Opening has to come first, since it fills in the rows, the name and the
 * mode that the later calls work on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/activity/activity_log.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/bookmarks/anchored_popup_rect.h"
#include "ui/overlays/bookmarks/bookmark_form.h"

namespace quorin::ui {
namespace {

class BookmarkFormTest : public ::testing::Test {
 protected:
  // The body runs after the members below are built, so the resets come after the texts and fonts
  // but before a test touches the form.
  BookmarkFormTest() {
    store::reset_all_settings_for_tests();
    store::reset_activity_log_for_tests();
    store::replace_bookmark_store({});
  }
  ~BookmarkFormTest() override {
    store::replace_bookmark_store({});
    store::reset_activity_log_for_tests();
  }
  // The temporary from the lock call lives to the end of the statement, so it covers the whole
  // store call and is gone when the helper returns. The result is taken as present, so pass a name
  // and parent that the store accepts.
  static std::uint32_t folder(std::string_view name, std::optional<std::uint32_t> parent = std::nullopt) {
    return *store::create_bookmark_folder(*store::lock_bookmark_store(), name, parent);
  }
  static void bookmark(std::string_view path, std::string_view name, std::optional<std::uint32_t> in = std::nullopt) {
    store::add_bookmark(*store::lock_bookmark_store(), path, name, in);
  }
  // Returns the match by value, so later changes to the store don't show in it. A missing path is
  // reported with ADD_FAILURE, because a fatal ASSERT can't be used in a function that returns a
  // value; the test then goes on with a default bookmark.
  static store::Bookmark stored(std::string_view path) {
    for (const store::Bookmark& b : store::copy_bookmark_store().bookmarks) {
      if (b.path == path) return b;
    }
    ADD_FAILURE() << "no bookmark for " << path;
    return {};
  }
  // A failed ASSERT returns from this helper alone, so the test body would carry on with a form
  // that did not open.
  void open(std::string_view path) { ASSERT_TRUE(open_bookmark_form(form, fonts, path, Rect{40, 40, 20, 20})); }

  // Checks such as the one for "New folder" compare English words. Declared ahead of the form, the
  // texts are built before it and destroyed after it.
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  BookmarkForm form;
};

TEST(AnchoredPopupRect, FitsTheWindowBelowOrAboveTheAnchor) {
  struct Case {
    float w, h;
    Rect anchor;
    Rect expected;
  };
  // The results follow from a size of 320 by 295, a 5 px gap and a 6 px margin. Below: 50 + 20 + 5
  // = 75. Above: 700 - 5 - 295 = 400, since 725 + 295 would pass 800. Narrow: 200 - 12 = 188. In
  // the 5 px window 5 - 12 is negative, so both sides are held at 1.
  const std::vector<Case> cases = {
      // Room below: 5 px under the anchor, at the anchor's x.
      {1000, 800, {100, 50, 30, 20}, {100, 75, 320, 295}},
      // A 300-px-high window: 288 high, 6 px from the edges.
      {1000, 300, {100, 1, 30, 0}, {100, 6, 320, 288}},
      // Near the bottom: above the anchor.
      {1000, 800, {100, 700, 30, 20}, {100, 400, 320, 295}},
      // A 200-px-wide window: 188 wide at x 6, whatever the anchor's x.
      {200, 800, {150, 10, 20, 20}, {6, 35, 188, 295}},
      // A tiny window still gives a rectangle.
      {5, 5, {0, 0, 0, 0}, {6, 6, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(anchored_popup_rect(c.anchor, c.w, c.h), c.expected) << c.w << "x" << c.h;
  }
}

TEST_F(BookmarkFormTest, ScrollsTheSelectedFolderIntoTheSixRowsShown) {
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < 12; ++i) ids.push_back(folder("F" + std::to_string(i)));
  open("/home/u/docs");
  ASSERT_EQ(form.rows.size(), 14u);  // top level, twelve folders, "New folder…"
  struct Case {
    std::size_t folder;  // 0-based; row = folder + 1
    std::size_t first;
  };
  // With six rows shown, the first one is the selected row less 5, but not below 0. Folder 4 is
  // row 5 and still fits, folder 5 is row 6 and gives 1, and folder 11 is row 12 and gives 7.
  for (const Case c : std::vector<Case>{{0, 0}, {4, 0}, {5, 1}, {9, 5}, {11, 7}}) {
    select_bookmark_form_folder(form, true, ids[c.folder]);
    EXPECT_EQ(bookmark_form_first_visible_row(form), c.first) << "folder row " << c.folder + 1;
  }
  select_bookmark_form_folder(form, false, 0);
  EXPECT_EQ(bookmark_form_first_visible_row(form), 0u);
  select_bookmark_form_folder(form, true, 9999);  // no such folder
  EXPECT_EQ(bookmark_form_first_visible_row(form), 0u);
}

TEST_F(BookmarkFormTest, OpensInEditModeForABookmarkedPathElseAtTheLastFolder) {
  const std::uint32_t work = folder("Work");
  const std::uint32_t gone = folder("Gone");
  bookmark("/srv/a", "Alpha", work);
  open("/srv/a");
  EXPECT_TRUE(form.edit);
  EXPECT_EQ(form.name.text, "Alpha");
  // The name comes up selected, so typing replaces it without clearing the field first.
  EXPECT_EQ(text::selected_text(form.name), "Alpha");
  EXPECT_TRUE(form.folder_selected);
  EXPECT_EQ(form.selected_folder, work);

  // The remembered folder counts for a path without a bookmark, where there is no stored folder to
  // show.
  store::bookmark_last_folder.set(work);
  open("/srv/b");
  EXPECT_FALSE(form.edit);
  EXPECT_EQ(form.name.text, "");
  EXPECT_EQ(form.selected_folder, work);

  // A remembered folder that no longer exists falls back to the top level.
  store::bookmark_last_folder.set(gone);
  // The folder goes after the setting was written, so the setting holds an id that was valid once.
  store::delete_bookmark_folder(*store::lock_bookmark_store(), gone);
  open("/srv/b");
  EXPECT_FALSE(form.folder_selected);

  EXPECT_FALSE(open_bookmark_form(form, fonts, "", Rect{}));
}

TEST_F(BookmarkFormTest, ConfirmAddsOrEditsAndRemoveRecordsOnlyWhatHappened) {
  const std::uint32_t work = folder("Work");
  open("/srv/new");
  // The outer blanks are there to be trimmed: the store ends up with "Newest".
  text::insert_text(form.name, "  Newest  ", fonts);
  select_bookmark_form_folder(form, true, work);
  commit_bookmark_form(form, BookmarkFormAction::Confirm);
  EXPECT_FALSE(form.open);
  EXPECT_EQ(stored("/srv/new").name, "Newest");
  EXPECT_EQ(stored("/srv/new").folder, work);
  EXPECT_EQ(store::bookmark_last_folder(), work);
  ASSERT_EQ(store::activity_entries().size(), 1u);
  EXPECT_EQ(store::activity_entries().front().kind, store::ActivityKind::bm_add);

  // An edit with an empty name drops the custom name and moves it to the top.
  open("/srv/new");
  // Selecting first makes the blank replace the prefilled "Newest" instead of joining it; trimmed,
  // it leaves an empty name.
  text::select_all_text(form.name);
  text::insert_text(form.name, " ", fonts);
  select_bookmark_form_folder(form, false, 0);
  commit_bookmark_form(form, BookmarkFormAction::Confirm);
  EXPECT_EQ(stored("/srv/new").name, "");
  EXPECT_EQ(stored("/srv/new").folder, std::nullopt);
  EXPECT_EQ(store::activity_entries().size(), 1u);  // edits record nothing

  open("/srv/new");
  commit_bookmark_form(form, BookmarkFormAction::Remove);
  EXPECT_TRUE(store::copy_bookmark_store().bookmarks.empty());
  ASSERT_EQ(store::activity_entries().size(), 2u);
  // The newest entry stands at the front, with the earlier add behind it, hence the size of 2.
  EXPECT_EQ(store::activity_entries().front().kind, store::ActivityKind::bm_del);

  // Removing a path without a bookmark changes and records nothing.
  const std::uint64_t revision = store::bookmarks_revision();
  open("/srv/never");
  commit_bookmark_form(form, BookmarkFormAction::Remove);
  EXPECT_EQ(store::bookmarks_revision(), revision);
  EXPECT_EQ(store::activity_entries().size(), 2u);
}

TEST_F(BookmarkFormTest, KeysMoveTheSelectionAndNameANewFolder) {
  const std::uint32_t a = folder("A");
  open("/srv/x");
  // The rows are the top level, A and "New folder…", so the last one has index 2, which the press
  // below aims at.
  ASSERT_EQ(form.rows.size(), 3u);
  bookmark_form_key(form, fonts, BookmarkFormKey::Up);  // already at the top
  EXPECT_FALSE(form.folder_selected);
  bookmark_form_key(form, fonts, BookmarkFormKey::Down);
  EXPECT_EQ(form.selected_folder, a);
  bookmark_form_key(form, fonts, BookmarkFormKey::Down);  // never "New folder…"
  EXPECT_EQ(form.selected_folder, a);

  // A press on "New folder…" opens its field; Escape closes only that.
  const Rect r = bookmark_form_rect(form, 1000, 800);
  const Rect new_row = bookmark_form_row_rect(r, 2);
  bookmark_form_press(form, fonts, 1000, 800, new_row.x + 5, new_row.y + 5);
  ASSERT_TRUE(form.new_folder_editing);
  bookmark_form_key(form, fonts, BookmarkFormKey::Escape);
  EXPECT_FALSE(form.new_folder_editing);
  EXPECT_TRUE(form.open);

  // Enter names it under the selection and selects it; an empty name is
  // the default one.
  bookmark_form_press(form, fonts, 1000, 800, new_row.x + 5, new_row.y + 5);
  // While the new folder's field is open, Enter ends that field instead of confirming the form, so
  // the form stays open. Nothing was typed, which gives the default name, and the parent is A
  // because A was selected.
  bookmark_form_key(form, fonts, BookmarkFormKey::Enter);
  EXPECT_TRUE(form.open);
  EXPECT_FALSE(form.new_folder_editing);
  const store::BookmarkStore s = store::copy_bookmark_store();
  ASSERT_EQ(s.folders.size(), 2u);
  EXPECT_EQ(s.folders[1].name, "New folder");
  EXPECT_EQ(s.folders[1].parent, a);
  EXPECT_EQ(form.selected_folder, s.folders[1].id);
  // From 3 rows to 4: the top level, A, the folder just made and "New folder…".
  EXPECT_EQ(form.rows.size(), 4u);
}

TEST_F(BookmarkFormTest, HitTestFindsRowsButtonsAndFieldInOrder) {
  open("/srv/x");
  const Rect r = bookmark_form_rect(form, 1000, 800);
  const Rect primary = bookmark_form_primary_rect(form, r);
  const Rect second = bookmark_form_second_rect(form, r);
  const Rect name = bookmark_form_name_rect(r);
  const Rect row1 = bookmark_form_row_rect(r, 1);
  struct Case {
    float x, y;
    BookmarkFormHit hit;
  };
  // With no folders in the store, row 1 is "New folder…". Parts other than rows are expected with
  // index 0. The point 2 px inside the form's corner lies on no part, so it counts as Inside.
  for (const Case& c : std::vector<Case>{{row1.x + 1, row1.y + 1, {BookmarkFormPart::Row, 1}},
                                         {primary.x + 1, primary.y + 1, {BookmarkFormPart::Primary, 0}},
                                         {second.x + 1, second.y + 1, {BookmarkFormPart::Cancel, 0}},
                                         {name.x + 1, name.y + 1, {BookmarkFormPart::NameField, 0}},
                                         {r.x + 2, r.y + 2, {BookmarkFormPart::Inside, 0}},
                                         {r.x - 2, r.y - 2, {BookmarkFormPart::Outside, 0}}}) {
    EXPECT_EQ(bookmark_form_hit(form, 1000, 800, c.x, c.y), c.hit) << c.x << "," << c.y;
  }
  // The buttons follow their labels: Cancel stands 8 px left of Add; an
  // edit's Remove stands at the form's left.
  EXPECT_FLOAT_EQ(second.x + second.width + 8, primary.x);
  EXPECT_FLOAT_EQ(primary.x + primary.width, r.x + r.width - 12);
  bookmark("/srv/x", "");
  // The path has a bookmark now, so the form opens in edit mode and its second button is Remove.
  // The same r is passed again, so the expected x counts from the same left edge.
  open("/srv/x");
  EXPECT_FLOAT_EQ(bookmark_form_second_rect(form, r).x, r.x + 12);
  // A press outside cancels.
  bookmark_form_press(form, fonts, 1000, 800, 1, 1);
  EXPECT_FALSE(form.open);
}

}  // namespace
}  // namespace quorin::ui
