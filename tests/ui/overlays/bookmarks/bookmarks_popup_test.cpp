/*
 * Drives the bookmarks popup without painting it: its rows, search, renaming, presses and
 * dragging. The rows are built from the shared store and the search text, and
 * bookmarks_popup_follow_store brings them up to date when either changes. Presses and drags find
 * their target from the position of a visible row. A drag goes through arm, move and release, and
 * the release either drops the row or, if the pointer hardly moved, acts as a click. Presses and
 * releases return an action that tells the caller what is left to do, such as opening or removing
 * a path.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/overlays/bookmarks/bookmarks_popup_drag.h"

namespace quorin::ui {
namespace {

// The layout depends on the window size, so measuring a point and pressing it have to use the same
// one.
constexpr float kPopupW = 1000;
constexpr float kPopupH = 800;

class BookmarksPopupTest : public ::testing::Test {
 protected:
  BookmarksPopupTest() {
    store::reset_all_settings_for_tests();
    store::replace_bookmark_store({});
  }
  ~BookmarksPopupTest() override { store::replace_bookmark_store({}); }
  static std::uint32_t folder(std::string_view name, std::optional<std::uint32_t> parent = std::nullopt) {
    return *store::create_bookmark_folder(*store::lock_bookmark_store(), name, parent);
  }
  static void bookmark(std::string_view path, std::string_view name, std::optional<std::uint32_t> in = std::nullopt) {
    store::add_bookmark(*store::lock_bookmark_store(), path, name, in);
  }
  void open() { open_bookmarks_popup(popup, fonts, 1, Rect{20, 20, 20, 20}); }
  // Clearing first makes a second search replace the first. The follow call has to come last,
  // because the rows are worked out from the text.
  void search(std::string_view query) {
    text::clear_text_field(popup.search);
    text::insert_text(popup.search, query, fonts);
    bookmarks_popup_follow_store(popup, fonts);
  }
  // Folders are put in brackets, so one list checks order and kind together. It doesn't show the
  // depth, which tests check on the row itself.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const BookmarksPopupRow& row : popup.rows) out.push_back(row.is_folder() ? "[" + row.name + "]" : row.name);
    return out;
  }
  // The middle of visible row v, and of its remove button.
  std::pair<float, float> row_point(std::size_t v) const {
    // Measured from the rows as they are now, so a point has to be taken again once the list has
    // changed under it.
    const Rect r = bookmarks_popup_row_rect(popup, bookmarks_popup_rect(popup, kPopupW, kPopupH), v);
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
  // The query decides, not the text: "doc" finds "Documents", but "Doc" doesn't find "docs". The
  // last two cases show that the rule holds for accented letters too.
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
  bookmark("/home/u/Documents", "", work);
  bookmark("/srv/docs", "");
  bookmark("/srv/plans", "Plans");
  open();
  // A bookmark without a name is listed by the last part of its path, so /srv/docs shows as
  // "docs".
  EXPECT_EQ(names(), (std::vector<std::string>{"[Work]", "Documents", "docs", "Plans"}));
  EXPECT_EQ(popup.rows[1].depth, 1);
  // The capital makes the match exact, which leaves out /srv/docs. Matches are listed flat, so the
  // depth of "Documents" falls from 1 to 0.
  search("Doc");
  EXPECT_EQ(names(), std::vector<std::string>{"Documents"});
  EXPECT_EQ(popup.rows[0].depth, 0);
  // The blanks around the query are dropped, and in lower case it finds both names.
  search(" doc ");
  EXPECT_EQ(names(), (std::vector<std::string>{"Documents", "docs"}));
  // The path matches when the name does not.
  search("srv/pl");
  EXPECT_EQ(names(), std::vector<std::string>{"Plans"});
}

TEST_F(BookmarksPopupTest, ClampsTheScrollWhenBookmarksGoElsewhere) {
  for (int i = 0; i < 30; ++i) bookmark("/b/" + std::to_string(i), "");
  open();
  // Eleven rows are shown at a time, so the last possible first row is 30 - 11 = 19.
  popup.first_row = 19;  // the end of 30 rows
  for (int i = 0; i < 25; ++i) store::remove_bookmark(*store::lock_bookmark_store(), "/b/" + std::to_string(i));
  ASSERT_TRUE(bookmarks_popup_follow_store(popup, fonts));
  EXPECT_EQ(popup.rows.size(), 5u);
  // The five rows left fit without scrolling. Had the first row stayed at 19, it would lie past
  // the end and row_at would have nothing to return for row 0.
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
  // The cases build on each other: the folder keeps "Work" after a blank name, becomes "Jobs" in
  // the second case, and is still "Jobs" in the third, where the bookmark falls back to its file
  // name.
  const std::vector<Case> cases = {
      {{work, std::nullopt}, "  ", {"[Work]", "Report"}},
      {{work, std::nullopt}, " Jobs ", {"[Jobs]", "Report"}},
      {{0, "/srv/report.pdf"}, "", {"[Jobs]", "report.pdf"}},
  };
  for (const Case& c : cases) {
    bookmarks_popup_begin_rename(popup, fonts, c.target);
    ASSERT_TRUE(popup.rename);
    text::select_all_text(popup.rename->field);
    // Empty text is typed as one blank, so that an insertion takes place and replaces the selected
    // name.
    text::insert_text(popup.rename->field, c.typed.empty() ? " " : c.typed, fonts);
    EXPECT_TRUE(bookmarks_popup_commit_rename(popup, fonts));
    EXPECT_EQ(names(), c.shown) << c.typed;
  }
  // The last commit ended the rename, so there is none left to commit.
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
  EXPECT_EQ(bookmarks_popup_press(popup, fonts, kPopupW, kPopupH, fx, fy, false).kind, BookmarksPopupAction::None);
  // The store records the fold at once, while the rows wait for the animation; that is why the two
  // checks differ.
  EXPECT_TRUE(store::copy_bookmark_store().collapsed.contains(work));
  EXPECT_EQ(popup.rows.size(), 3u);
  // The step returns true while the animation still runs, and the folded rows are gone when it
  // ends. Time is passed in as 0.05 a step, so the loop doesn't wait.
  while (step_bookmarks_popup_expansion(popup, fonts, 0.05F)) {
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"[Work]", "B"}));

  // The button at a bookmark row's end removes it; the row opens it.
  const Rect row1 = bookmarks_popup_row_rect(popup, bookmarks_popup_rect(popup, kPopupW, kPopupH), 1);
  const Rect button = bookmarks_popup_row_button_rect(row1);
  // The press reports the removal and leaves it to the caller, so B is still row 1 for the next
  // press.
  const BookmarksPopupAction remove =
      bookmarks_popup_press(popup, fonts, kPopupW, kPopupH, button.x + 9, button.y + 9, false);
  EXPECT_EQ(remove.kind, BookmarksPopupAction::Remove);
  EXPECT_EQ(remove.path, "/srv/b");
  const auto [bx, by] = row_point(1);
  // With the last argument true the bookmark opens in a new tab, and opening shuts the popup.
  const BookmarksPopupAction opened = bookmarks_popup_press(popup, fonts, kPopupW, kPopupH, bx, by, true);
  EXPECT_EQ(opened.kind, BookmarksPopupAction::OpenInNewTab);
  EXPECT_EQ(opened.path, "/srv/b");
  EXPECT_FALSE(popup.open);

  open();
  EXPECT_EQ(bookmarks_popup_press(popup, fonts, kPopupW, kPopupH, kPopupW - 2, kPopupH - 2, false).kind,
            BookmarksPopupAction::Close);
  // This point was measured at the first opening. It still lands on a row because the popup opens
  // at the same anchor again.
  EXPECT_EQ(bookmarks_popup_hit_test(popup, kPopupW, kPopupH, fx, fy).part, BookmarksPopupPart::Row);
  const Rect s = bookmarks_popup_search_rect(bookmarks_popup_rect(popup, kPopupW, kPopupH));
  EXPECT_EQ(bookmarks_popup_hit_test(popup, kPopupW, kPopupH, s.x + 1, s.y + 1).part, BookmarksPopupPart::Search);
}

// The point at `fraction` of visible row v's height.
std::pair<float, float> at_fraction(const BookmarksPopup& popup, std::size_t v, float fraction) {
  // The height within a row decides the slot. In these tests 0.2 of a bookmark row means before
  // it, 0.5 of a folder row means into it, and 0.1 of a folder row means before it.
  const Rect r = bookmarks_popup_row_rect(popup, bookmarks_popup_rect(popup, kPopupW, kPopupH), v);
  return {r.x + 30, r.y + fraction * r.height};
}

TEST_F(BookmarksPopupTest, AHeldRowDragsFromFivePixelsAndDropsAtItsSlot) {
  const std::uint32_t work = folder("Work");
  bookmark("/srv/a", "A", work);
  bookmark("/srv/b", "B");
  bookmark("/srv/c", "C");
  open();
  ASSERT_EQ(names(), (std::vector<std::string>{"[Work]", "A", "B", "C"}));

  const auto [cx, cy] = row_point(3);
  ASSERT_TRUE(bookmarks_popup_arm_row_drag(popup, kPopupW, kPopupH, cx, cy));
  // Three pixels each way are about 4.24 px, short of five. The optional holds false instead of
  // being empty: a row is held, but the drag has not begun.
  EXPECT_EQ(bookmarks_popup_drag_move(popup, kPopupW, kPopupH, cx + 3, cy - 3), std::optional(false));
  EXPECT_FALSE(popup.dragging);
  const auto [bx, by] = at_fraction(popup, 2, 0.2F);  // the top of B
  EXPECT_EQ(bookmarks_popup_drag_move(popup, kPopupW, kPopupH, bx, by), std::optional(true));
  EXPECT_TRUE(popup.dragging);
  EXPECT_EQ(popup.row_drag->slot, (BookmarksPopupDropSlot{BookmarksPopupDropSlot::Before, 2}));

  const auto action = bookmarks_popup_release(popup, fonts, kPopupW, kPopupH, false);
  ASSERT_TRUE(action);
  // The drop is carried out by the release itself, so the caller gets an action with nothing to do
  // and the popup stays open.
  EXPECT_EQ(action->kind, BookmarksPopupAction::None);
  EXPECT_TRUE(popup.open);
  EXPECT_FALSE(popup.row_drag);
  EXPECT_EQ(names(), (std::vector<std::string>{"[Work]", "A", "C", "B"}));
  EXPECT_FALSE(bookmarks_popup_release(popup, fonts, kPopupW, kPopupH, false));  // nothing held now

  // Dropped into the folder, the bookmark moves there.
  const auto [bx2, by2] = row_point(3);
  // The first drop put B in row 3, so that is the row picked up now.
  ASSERT_TRUE(bookmarks_popup_arm_row_drag(popup, kPopupW, kPopupH, bx2, by2));
  const auto [wx, wy] = at_fraction(popup, 0, 0.5F);
  bookmarks_popup_drag_move(popup, kPopupW, kPopupH, wx, wy);
  EXPECT_EQ(popup.row_drag->slot, (BookmarksPopupDropSlot{BookmarksPopupDropSlot::Into, 0}));
  bookmarks_popup_release(popup, fonts, kPopupW, kPopupH, false);
  EXPECT_EQ(names(), (std::vector<std::string>{"[Work]", "A", "B", "C"}));
  // The order alone can't tell a bookmark at the folder's end from one just after the folder; the
  // depth of 1 does.
  EXPECT_EQ(popup.rows[2].depth, 1);
}

TEST_F(BookmarksPopupTest, DropSlotsRefuseWhatCannotMoveThere) {
  const std::uint32_t work = folder("Work");
  folder("Inner", work);
  bookmark("/srv/b", "B");
  open();
  ASSERT_EQ(names(), (std::vector<std::string>{"[Work]", "[Inner]", "B"}));
  const Rect p = bookmarks_popup_rect(popup, kPopupW, kPopupH);
  const Rect last = bookmarks_popup_row_rect(popup, p, 2);
  using Slot = std::optional<BookmarksPopupDropSlot>;
  struct Case {
    const char* what;
    std::size_t held;  // visible row pressed
    float x, y;
    Slot slot;
  };
  // Putting a folder into its own subfolder would make a loop cut off from the top level. Below
  // the last row 11 px still counts and 12 px doesn't, which fits a reach of half a 23 px row,
  // 11.5. The point 20 px down lies above the rows, which start at 34.
  const Case cases[] = {
      {"a folder into its own subfolder", 0, p.x + 30, at_fraction(popup, 1, 0.5F).second, std::nullopt},
      {"a folder onto itself", 0, p.x + 30, at_fraction(popup, 0, 0.5F).second, std::nullopt},
      {"a bookmark onto itself", 2, p.x + 30, at_fraction(popup, 2, 0.3F).second, std::nullopt},
      {"the subfolder before its parent", 1, p.x + 30, at_fraction(popup, 0, 0.1F).second,
       Slot({BookmarksPopupDropSlot::Before, 0})},
      {"just below the last row: after it", 1, p.x + 30, last.y + last.height + 11,
       Slot({BookmarksPopupDropSlot::After, 2})},
      {"farther below: nowhere", 1, p.x + 30, last.y + last.height + 12, std::nullopt},
      {"outside the popup's width", 2, p.x - 1, at_fraction(popup, 0, 0.5F).second, std::nullopt},
      {"over the search field", 2, p.x + 30, p.y + 20, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto [hx, hy] = row_point(c.held);
    ASSERT_TRUE(bookmarks_popup_arm_row_drag(popup, kPopupW, kPopupH, hx, hy)) << c.what;
    // The slot is asked for directly, so the pointer needn't travel five pixels first.
    EXPECT_EQ(bookmarks_popup_drop_slot(popup, kPopupW, kPopupH, c.x, c.y), c.slot) << c.what;
    // Both fields are cleared by hand, because a release without a move is a click and would act
    // on the row, changing the list for the next case.
    popup.row_drag.reset();
    popup.pressed.reset();
  }
  // While a search narrows the list no row is held: a press acts at once.
  search("B");
  const auto [sx, sy] = row_point(0);
  EXPECT_FALSE(bookmarks_popup_arm_row_drag(popup, kPopupW, kPopupH, sx, sy));
}

TEST_F(BookmarksPopupTest, AHeldRowReleasedInPlaceIsAClick) {
  bookmark("/srv/b", "B");
  open();
  const auto [x, y] = row_point(0);
  ASSERT_TRUE(bookmarks_popup_arm_row_drag(popup, kPopupW, kPopupH, x, y));
  // Two pixels each way are about 2.83 px, so the row is still held in place and no drag starts.
  bookmarks_popup_drag_move(popup, kPopupW, kPopupH, x + 2, y + 2);
  // The click takes effect at the release, and so does the choice of a new tab, which is passed
  // here and not when the row is armed.
  const auto action = bookmarks_popup_release(popup, fonts, kPopupW, kPopupH, true);
  ASSERT_TRUE(action);
  EXPECT_EQ(action->kind, BookmarksPopupAction::OpenInNewTab);
  EXPECT_EQ(action->path, "/srv/b");
  EXPECT_FALSE(popup.open);
}

}  // namespace
}  // namespace quorin::ui
