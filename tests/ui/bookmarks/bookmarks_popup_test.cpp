/*
 * Drives the bookmarks popup without painting it: what it lists, how it searches, scrolls, renames
 * and folds, and which action a press gives back. Tests fill the shared bookmark store, open the
 * popup on it and compare popup.rows, mostly through names(). The popup holds its own rows, so
 * after a change made straight in the store bookmarks_popup_follow_store() has to run before they
 * are read. The store is shared by all tests here, and the fixture empties it on both sides of
 * each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/bookmarks/bookmarks_popup.h"

namespace quorin::ui {
namespace {

constexpr float kW = 1000;
constexpr float kH = 800;

class BookmarksPopupTest : public ::testing::Test {
 protected:
  BookmarksPopupTest() {
    store::reset_all_settings_for_tests();
    store::replace_bookmark_store({});
  }
  ~BookmarksPopupTest() override { store::replace_bookmark_store({}); }
  // Gives back the new folder's id, which later calls pass as the parent or as the place of a
  // bookmark; without a parent the folder lands at the top level.
  static std::uint32_t folder(std::string_view name, std::optional<std::uint32_t> parent = std::nullopt) {
    return *store::create_bookmark_folder(*store::lock_bookmark_store(), name, parent);
  }
  static void bookmark(std::string_view path, std::string_view name, std::optional<std::uint32_t> in = std::nullopt) {
    store::add_bookmark(*store::lock_bookmark_store(), path, name, in);
  }
  void open() { open_bookmarks_popup(popup, fonts, 1, Rect{20, 20, 20, 20}); }
  // Replaces the whole query instead of adding to it. The rows follow only once
  // bookmarks_popup_follow_store() has run, so that call comes last.
  void search(std::string_view query) {
    text::clear_text_field(popup.search);
    text::insert_text(popup.search, query, fonts);
    bookmarks_popup_follow_store(popup, fonts);
  }
  std::vector<std::string> names() const {
    // Folders are put in brackets to tell them from bookmarks of the same name. Depth is not part
    // of the result, so tests that care read it from the rows.
    std::vector<std::string> out;
    for (const BookmarksPopupRow& row : popup.rows) out.push_back(row.is_folder() ? "[" + row.name + "]" : row.name);
    return out;
  }
  // The middle of visible row v, and of its remove button.
  std::pair<float, float> row_point(std::size_t v) const {
    const Rect r = bookmarks_popup_row_rect(popup, bookmarks_popup_rect(popup, kW, kH), v);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  BookmarksPopup popup;
};

TEST(SmartCaseContains, AnUpperCaseLetterMakesTheMatchExact) {
  struct Case {
    std::string_view text, query;
    bool match;
  };
  // A query in lower case ignores case, beyond ASCII too: "été" finds "ÉTÉ". One with a capital
  // must match as typed, so "Doc" finds "Documents" but not "docs".
  for (const Case c : std::vector<Case>{{"Documents", "Doc", true},
                                        {"docs", "Doc", false},
                                        {"Documents", "doc", true},
                                        {"docs", "doc", true},
                                        {"ÉTÉ", "été", true},
                                        {"été", "ÉTÉ", false}}) {
    EXPECT_EQ(smart_case_contains(c.text, c.query), c.match) << c.text << " / " << c.query;
  }
}

TEST_F(BookmarksPopupTest, ListsTheTreeOrTheMatchingBookmarksFlat) {
  const std::uint32_t work = folder("Work");
  // An empty name makes the row show the path's last component, here "Documents".
  bookmark("/home/u/Documents", "", work);
  bookmark("/srv/docs", "");
  bookmark("/srv/plans", "Plans");
  open();
  EXPECT_EQ(names(), (std::vector<std::string>{"[Work]", "Documents", "docs", "Plans"}));
  EXPECT_EQ(popup.rows[1].depth, 1);
  // The capital D shuts out "docs", and the match is listed flat: its depth falls from 1 to 0 and
  // its folder's row is gone.
  search("Doc");
  EXPECT_EQ(names(), std::vector<std::string>{"Documents"});
  EXPECT_EQ(popup.rows[0].depth, 0);
  // Blanks around the query are ignored, and in lower case it matches both names.
  search(" doc ");
  EXPECT_EQ(names(), (std::vector<std::string>{"Documents", "docs"}));
  // The path matches when the name does not.
  search("srv/pl");
  EXPECT_EQ(names(), std::vector<std::string>{"Plans"});
  // A search result offers no rows to drag.
  EXPECT_TRUE(bookmarks_popup_drag_rows(popup).empty());
}

TEST_F(BookmarksPopupTest, ClampsTheScrollWhenBookmarksGoElsewhere) {
  for (int i = 0; i < 30; ++i) bookmark("/b/" + std::to_string(i), "");
  open();
  // Eleven rows fit, so the last valid first row is 30 - 11 = 19. With only 5 bookmarks left that
  // lies past the end and has to fall back to 0.
  popup.first_row = 19;  // the end of 30 rows
  for (int i = 0; i < 25; ++i) store::remove_bookmark(*store::lock_bookmark_store(), "/b/" + std::to_string(i));
  ASSERT_TRUE(bookmarks_popup_follow_store(popup, fonts));
  EXPECT_EQ(popup.rows.size(), 5u);
  EXPECT_EQ(popup.first_row, 0u);
  EXPECT_NE(bookmarks_popup_row_at(popup, 0), nullptr);
  EXPECT_EQ(bookmarks_popup_row_at(popup, 5), nullptr);
}

TEST_F(BookmarksPopupTest, EmptyRenamesKeepAFolderNameAndResetABookmarkName) {
  const std::uint32_t work = folder("Work");
  bookmark("/srv/report.pdf", "Report", work);
  open();
  struct Case {
    BookmarkItemRef target;
    std::string typed;
    std::vector<std::string> shown;
  };
  // The cases run in order on one popup, each starting from the names the last one left: the third
  // still shows "[Jobs]" from the second. A folder is named by its id, a bookmark by its path.
  const std::vector<Case> cases = {
      {{work, std::nullopt}, "  ", {"[Work]", "Report"}},
      {{work, std::nullopt}, " Jobs ", {"[Jobs]", "Report"}},
      {{0, "/srv/report.pdf"}, "", {"[Jobs]", "report.pdf"}},
  };
  for (const Case& c : cases) {
    bookmarks_popup_begin_rename(popup, fonts, c.target);
    ASSERT_TRUE(popup.rename);
    text::select_all_text(popup.rename->field);
    // An empty `typed` goes in as a single blank, which replaces the selected old name and counts
    // as no name once trimmed.
    text::insert_text(popup.rename->field, c.typed.empty() ? " " : c.typed, fonts);
    EXPECT_TRUE(bookmarks_popup_commit_rename(popup, fonts));
    // No follow call comes before this, so the commit itself has to bring the rows up to date.
    EXPECT_EQ(names(), c.shown) << c.typed;
  }
  // The last commit ended the rename, so there is nothing left to commit.
  EXPECT_FALSE(bookmarks_popup_commit_rename(popup, fonts));
  // A target that no longer exists opens an empty field.
  bookmarks_popup_begin_rename(popup, fonts, {0, "/gone"});
  EXPECT_EQ(popup.rename->field.text, "");
}

TEST_F(BookmarksPopupTest, PressesOpenRemoveCloseAndFoldWithTheRowsKeptUntilShut) {
  const std::uint32_t work = folder("Work");
  bookmark("/srv/a", "A", work);
  bookmark("/srv/b", "B");
  open();
  ASSERT_EQ(names(), (std::vector<std::string>{"[Work]", "A", "B"}));

  // Folding keeps the folder's rows on screen until the animation ends.
  const auto [fx, fy] = row_point(0);
  EXPECT_EQ(bookmarks_popup_press(popup, fonts, kW, kH, fx, fy, false).kind, BookmarksPopupAction::None);
  // The store learns of the fold at once, while the popup still holds all 3 rows; only the end of
  // the stepping below drops "A".
  EXPECT_TRUE(store::copy_bookmark_store().collapsed.contains(work));
  EXPECT_EQ(popup.rows.size(), 3u);
  while (step_bookmarks_popup_expansion(popup, fonts, 0.05F)) {
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"[Work]", "B"}));

  // The button at a bookmark row's end removes it; the row opens it.
  const Rect row1 = bookmarks_popup_row_rect(popup, bookmarks_popup_rect(popup, kW, kH), 1);
  const Rect button = bookmarks_popup_row_button_rect(row1);
  const BookmarksPopupAction remove =
      bookmarks_popup_press(popup, fonts, kW, kH, button.x + 9, button.y + 9, false);
  EXPECT_EQ(remove.kind, BookmarksPopupAction::Remove);
  // The press only reports the removal and its path. The popup still lists the bookmark, so the
  // next press on row 1 finds it again.
  EXPECT_EQ(remove.path, "/srv/b");
  const auto [bx, by] = row_point(1);
  const BookmarksPopupAction opened = bookmarks_popup_press(popup, fonts, kW, kH, bx, by, true);
  EXPECT_EQ(opened.kind, BookmarksPopupAction::OpenInNewTab);
  EXPECT_EQ(opened.path, "/srv/b");
  EXPECT_FALSE(popup.open);

  // Opening a bookmark shut the popup, so it is opened again for the presses and hit tests below.
  open();
  EXPECT_EQ(bookmarks_popup_press(popup, fonts, kW, kH, kW - 2, kH - 2, false).kind, BookmarksPopupAction::Close);
  EXPECT_EQ(bookmarks_popup_hit_test(popup, kW, kH, fx, fy).part, BookmarksPopupPart::Row);
  const Rect s = bookmarks_popup_search_rect(bookmarks_popup_rect(popup, kW, kH));
  EXPECT_EQ(bookmarks_popup_hit_test(popup, kW, kH, s.x + 1, s.y + 1).part, BookmarksPopupPart::Search);
}

}  // namespace
}  // namespace quorin::ui
