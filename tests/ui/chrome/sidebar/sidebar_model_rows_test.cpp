/*
 * Checks how sidebar rows are built from the bookmark store and the layout library, where a
 * dragged bookmark may land, and how search hits are ranked and trimmed. The store and the library
 * are reached through free functions and outlive a single test, so the fixture clears them between
 * tests. A row test changes the shared data, calls a rebuild or refresh on a sidebar, and then
 * compares that sidebar's rows. The zone test works on hand-written row descriptions instead and
 * needs no store.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/layouts/shared_layouts.h"
#include "store/tags/shared_tags.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/bookmark_drop.h"
#include "ui/chrome/sidebar/filter_hit_rows.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_steps.h"
#include "sidebar_fixture.h"

namespace quorin::ui {
namespace {

using testing::index_of;
using testing::plain_sidebar;

// Comparing the whole list at once checks order and count together, and a failure prints all
// labels.
std::vector<std::string> labels(const std::vector<SidebarRow>& rows) {
  std::vector<std::string> out;
  for (const SidebarRow& row : rows) out.push_back(row.label.text);
  return out;
}

class SidebarModelRows : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so `s` already exists when the store is
  // emptied. A test must rebuild or refresh before it reads rows that come from the store.
  SidebarModelRows() { store::replace_bookmark_store({}); }
  ~SidebarModelRows() override {
    store::replace_bookmark_store({});
    store::reset_layouts_for_tests();
  }
  // Declared first so that the English texts are in place before the fonts and the sidebar are
  // made, and go away after them. Expected labels such as "Untitled folder" are English.
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  Sidebar s = plain_sidebar();

  // Returns the section's live vector, not a copy: after a refresh, a reference taken earlier
  // shows the new rows, and its old indices may mean other rows.
  const std::vector<SidebarRow>& rows(SidebarSectionKind kind) { return s.sections[index_of(s, kind)].rows; }
};

// F holds G (order 2), H (order 1) and the bookmarks b1 (order 5), b2
// (order 0); H holds I. A folder of that store: the tree, then folded.
store::BookmarkStore nested_store() {
  store::BookmarkStore store;
  store.folders = {{"F", std::nullopt, 1, 0}, {"G", 1, 2, 2}, {"H", 1, 3, 1}, {"I", 3, 4, 0}, {"", std::nullopt, 5, 1}};
  store.bookmarks = {{"/x/b1", "", 1, 5}, {"/x/b2", "Second", 1, 0}, {"/", "", std::nullopt, 0}};
  return store;
}

// Rebuilds keep earlier labels and icons where they still apply: after a
// rename, a move, duplicate names and removals every row must still carry
// the label a fresh shaping gives and the icon of its own path.
TEST_F(SidebarModelRows, RebuiltBookmarkRowsKeepOnlyMatchingLabels) {
  Sidebar fresh_sidebar = plain_sidebar();
  store::BookmarkStore first;
  first.bookmarks = {{"/a/one", "Same", std::nullopt, 0},
                     {"/a/two", "", std::nullopt, 1},
                     {"/a/three", "Same", std::nullopt, 2},
                     {"/a/four", "", std::nullopt, 3}};
  store::replace_bookmark_store(first);
  rebuild_bookmark_rows(s, fonts);
  store::BookmarkStore second;
  // Compared with the first store, "/a/one" loses the label "Same", "/a/three" keeps it, and the
  // new "/a/five" takes it. Reuse by position would go wrong here, and reuse by label alone could
  // give a row another path's icon.
  second.bookmarks = {{"/a/four", "", std::nullopt, 0},
                      {"/a/one", "Renamed", std::nullopt, 1},
                      {"/a/three", "Same", std::nullopt, 2},
                      {"/a/five", "Same", std::nullopt, 3},
                      {"/a/two", "", std::nullopt, 4}};
  store::replace_bookmark_store(second);
  rebuild_bookmark_rows(s, fonts);
  const auto& r = rows(SidebarSectionKind::Bookmarks);
  // Stops the test unless there are exactly five rows, which keeps `paths[i]` in the loop below
  // within bounds.
  ASSERT_EQ(labels(r), (std::vector<std::string>{"four", "Renamed", "Same", "Same", "two"}));
  const std::vector<std::string> paths{"/a/four", "/a/one", "/a/three", "/a/five", "/a/two"};
  // Icons carried over from the earlier rows are those a first build gives.
  rebuild_bookmark_rows(fresh_sidebar, fonts);
  const auto& fresh_rows = fresh_sidebar.sections[index_of(fresh_sidebar, SidebarSectionKind::Bookmarks)].rows;
  ASSERT_EQ(fresh_rows.size(), r.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].icon, fresh_rows[i].icon) << i;
    EXPECT_EQ(r[i].glyph, fresh_rows[i].glyph) << i;
    // The text alone would not reveal a label that kept the glyphs of another name, so the reused
    // layout is also measured against one shaped just now.
    const text::TextLayout fresh = text::shape_ui_label(fonts, r[i].label.text);
    EXPECT_EQ(r[i].path, paths[i]);
    EXPECT_EQ(r[i].label.glyphs.size(), fresh.glyphs.size()) << i;
    EXPECT_EQ(r[i].label.runs.size(), fresh.runs.size()) << i;
    EXPECT_TRUE(text::is_ui_label_for(r[i].label, fresh.text, text::ui_label_style(fonts))) << i;
  }
}

TEST_F(SidebarModelRows, BookmarkRowsFollowTheTreeAndLeaveFoldedContentOut) {
  store::replace_bookmark_store(nested_store());
  rebuild_bookmark_rows(s, fonts);
  // Subfolders come before bookmarks at each level, whatever their order numbers: H (order 1)
  // precedes "Second" (order 0). Within a kind the order number decides, so H comes before G. A
  // bookmark without a name shows the last part of its path, and "/" shows as itself.
  EXPECT_EQ(labels(rows(SidebarSectionKind::Bookmarks)),
            (std::vector<std::string>{"F", "H", "I", "G", "Second", "b1", "Untitled folder", "/"}));
  const auto& r = rows(SidebarSectionKind::Bookmarks);
  EXPECT_EQ(r[0].row_kind, SidebarRowKind::BookmarkFolder);
  EXPECT_EQ(r[0].expander, kRowExpanded);
  EXPECT_EQ(r[3].expander, kRowNoExpander);  // G is empty
  EXPECT_EQ(r[1].depth, 1);
  EXPECT_EQ(r[2].depth, 2);
  EXPECT_EQ(r[5].path, "/x/b1");
  EXPECT_EQ(r[5].depth, 1);

  // Folding H hides I; folding the empty G shows no expander all the same.
  store::toggle_bookmark_folder(*store::lock_bookmark_store(), 3);
  store::toggle_bookmark_folder(*store::lock_bookmark_store(), 2);
  refresh_bookmark_rows(s, fonts);
  EXPECT_EQ(labels(rows(SidebarSectionKind::Bookmarks)),
            (std::vector<std::string>{"F", "H", "G", "Second", "b1", "Untitled folder", "/"}));
  EXPECT_EQ(rows(SidebarSectionKind::Bookmarks)[1].expander, kRowCollapsed);
  EXPECT_EQ(rows(SidebarSectionKind::Bookmarks)[2].expander, kRowNoExpander);

  // While H's fold animation runs its content stays.
  start_row_expansion(s, SidebarRowKey::make(1, SidebarSectionKind::None, 3), 1, false);
  rebuild_bookmark_rows(s, fonts);
  EXPECT_EQ(rows(SidebarSectionKind::Bookmarks).size(), 8U);
}

TEST_F(SidebarModelRows, AStoreChangeReachesEveryWindowOnItsNextRefresh) {
  Sidebar other = plain_sidebar();
  refresh_bookmark_rows(s, fonts);
  refresh_bookmark_rows(other, fonts);
  EXPECT_TRUE(rows(SidebarSectionKind::Bookmarks).empty());
  // The temporary from `lock_bookmark_store` ends with this statement, before either refresh reads
  // the store. The refresh of `s` must not use up the change, or `other` would stay empty.
  store::add_bookmark(*store::lock_bookmark_store(), "/data/new", "", std::nullopt);
  refresh_bookmark_rows(s, fonts);
  refresh_bookmark_rows(other, fonts);
  EXPECT_EQ(labels(rows(SidebarSectionKind::Bookmarks)), (std::vector<std::string>{"new"}));
  EXPECT_EQ(other.sections[index_of(other, SidebarSectionKind::Bookmarks)].rows.size(), 1U);
}

TEST_F(SidebarModelRows, LayoutRowsMarkTheActiveSceneAndCurrentRows) {
  store::change_layouts([](store::LayoutLibrary& library) {
    const auto entry = [](std::string name, std::uint64_t id, bool unnamed, bool locked) {
      store::LayoutEntry e;
      e.name = std::move(name);
      e.id = id;
      e.unnamed = unnamed;
      e.locked = locked;
      return e;
    };
    library.entries = {entry("Work", 1, false, false), entry("Tpl", 2, false, true), entry("", 3, true, false)};
    ++library.revision;
  });
  // The last argument is the id of the window's layout, not a row: id 2 is "Tpl" at row 1. The
  // unnamed entry at row 2 is the scene row and has no lock. As id 2 is found, no "(Current
  // Layout)" row is added.
  refresh_layout_rows(s, fonts, 2);
  EXPECT_EQ(labels(rows(SidebarSectionKind::Layouts)), (std::vector<std::string>{"Work", "Tpl", "(Last Unnamed)"}));
  EXPECT_EQ(rows(SidebarSectionKind::Layouts)[0].lock, kRowLockUnlocked);
  EXPECT_EQ(rows(SidebarSectionKind::Layouts)[1].lock, kRowLockLocked);
  EXPECT_EQ(rows(SidebarSectionKind::Layouts)[2].lock, kRowNoLock);
  EXPECT_EQ(s.active_layout_row, 1U);
  EXPECT_EQ(s.scene_layout_row, 2U);
  EXPECT_FALSE(s.current_layout_row);

  // The window's layout was deleted: "(Current Layout)" ends the list and
  // is the active row; a menu on a row past the new end closes.
  s.layout_rename = SidebarRowInput{.row = 3};
  refresh_layout_rows(s, fonts, 9);
  EXPECT_EQ(labels(rows(SidebarSectionKind::Layouts)).back(), "(Current Layout)");
  EXPECT_EQ(s.active_layout_row, 3U);
  EXPECT_EQ(s.current_layout_row, 3U);
  EXPECT_TRUE(s.layout_rename);
  // Two entries plus "(Current Layout)" make three rows, 0 to 2. The rename input on row 3 was
  // still valid with four rows and now points past the end, so the refresh must close it.
  store::change_layouts([](store::LayoutLibrary& library) {
    library.entries.pop_back();
    ++library.revision;
  });
  refresh_layout_rows(s, fonts, 9);
  EXPECT_EQ(rows(SidebarSectionKind::Layouts).size(), 3U);
  EXPECT_FALSE(s.layout_rename);
}

// Bookmarks: F (folder 1) holding G (folder 2) holding /g, then /a and /b
// loose, and a folder-tree child row under /b.
std::vector<BookmarkRowRef> drop_rows() {
  return {{.folder = true, .folder_id = 1, .depth = 0},
          {.folder = true, .folder_id = 2, .depth = 1},
          {.path = "/g", .depth = 2},
          {.path = "/a", .depth = 0},
          {.path = "/b", .depth = 0},
          {.child = true, .depth = 1}};
}

// A folder row has three zones, with the cuts at 0.25 and 0.75 belonging to Before and After. A
// bookmark row is split at one half: 0.49 is Before and 0.5 is After. Folder 2 may land on folder
// 1, its parent, but folder 1 may not land on anything it holds.
TEST(SidebarBookmarkDrop, ZonesByRowAndFraction) {
  const DraggedBookmarkItem folder1{.folder = 1};
  const DraggedBookmarkItem folder2{.folder = 2};
  const DraggedBookmarkItem file_a{.path = "/a"};
  using Z = BookmarkDropZone;
  const struct {
    DraggedBookmarkItem item;
    std::size_t row;
    float fraction;
    std::optional<Z> zone;
  } cases[] = {
      {folder1, 1, 0.5F, std::nullopt},  // into its own subfolder
      {folder1, 0, 0.5F, std::nullopt},  // onto itself
      {folder1, 2, 0.2F, std::nullopt},  // onto a bookmark inside it
      {folder2, 0, 0.25F, Z::Before},    // top quarter of an unrelated folder
      {folder2, 0, 0.5F, Z::Into},
      {folder2, 0, 0.75F, Z::After},
      {folder2, 3, 0.49F, Z::Before},
      {file_a, 3, 0.3F, std::nullopt},  // onto itself
      {file_a, 4, 0.5F, Z::After},
      {file_a, 5, 0.5F, std::nullopt},  // a folder-tree child row
      {file_a, 1, 0.3F, Z::Into},
  };
  const auto refs = drop_rows();
  for (const auto& c : cases) {
    EXPECT_EQ(bookmark_drop_zone(refs, c.item, c.row, c.fraction), c.zone) << c.row << " " << c.fraction;
  }
}

TEST_F(SidebarModelRows, DropTargetBelowTheLastRowWithinHalfARow) {
  store::replace_bookmark_store(nested_store());
  rebuild_bookmark_rows(s, fonts);
  const std::size_t b = index_of(s, SidebarSectionKind::Bookmarks);
  const SidebarMetrics m{};
  const SidebarFrame f = sidebar_frame(s, m, 1000, 800);
  const SectionSpan body = section_span(f, b, true);
  const auto& r = s.sections[b].rows;
  const float row_h = sidebar_item_row_height(s.sections[b], r.back(), m);
  // Lower edge of the last row in window coordinates. Row 0 starts at `body.top + 2`, and the
  // probe into the first row below counts from the same place.
  const float bottom = body.top + 2 + row_offset_in_section(s, b, r.size() - 1, m) + row_h;
  const float x = panel_frame_rect(f, panel_of_section(s, b)).x + 20;
  const DraggedBookmarkItem file{.path = "/elsewhere"};
  EXPECT_EQ(bookmark_drop_target(s, file, m, 1000, 800, x, bottom + row_h * 0.4F),
            (BookmarkDropTarget{BookmarkDropZone::After, r.size() - 1}));
  EXPECT_FALSE(bookmark_drop_target(s, file, m, 1000, 800, x, bottom + row_h * 0.6F));
  // The top quarter of the first row (folder F) lands before it.
  EXPECT_EQ(bookmark_drop_target(s, file, m, 1000, 800, x, body.top + 2 + row_h * 0.1F),
            (BookmarkDropTarget{BookmarkDropZone::Before, 0}));
  // The height lies inside the list, so it is x = 2000, beyond the 1000 wide window, that rules
  // the drop out.
  EXPECT_FALSE(bookmark_drop_target(s, file, m, 1000, 800, 2000, body.top + 10));
}

TEST_F(SidebarModelRows, SearchResultsAreRankedDeduplicatedAndCappedAt500) {
  SidebarSearchDelivery delivery;
  // Names run from f1000 to f1599, all with four digits, so text order equals number order. Scores
  // cycle through 0, 1 and 2, which gives 200 hits of each.
  for (int i = 0; i < 600; ++i) {
    const std::string name = "f" + std::to_string(1000 + i);
    delivery.hits.push_back({.path = "/d/" + name, .name = name, .score = i % 3});
  }
  delivery.hits.push_back({.path = "/d/f1599", .name = "f1599", .score = 0});  // seen already with score 2
  s.filter.hit_scroll = 40;
  take_sidebar_search_results(s.filter, fonts, delivery);
  // The cap cuts after ranking: 200 hits with score 2, 200 with score 1, then 100 with score 0.
  // The first hit is i = 2, the lowest name with the highest score.
  ASSERT_EQ(s.filter.hit_count, 500U);
  EXPECT_EQ(s.filter.hits.size(), 500U);
  EXPECT_EQ(s.filter.hits[0].path, "/d/f1002");  // best score, then the name
  EXPECT_EQ(s.filter.hits[0].label->text, "f1002");
  EXPECT_TRUE(s.filter.search_running);
  EXPECT_EQ(s.filter.hit_scroll, 40);
  // A finished delivery without hits ends the search and puts the scroll back to 0, whereas the
  // earlier one kept the position at 40.
  take_sidebar_search_results(s.filter, fonts, {.hits = {}, .finished = true, .index_answered = false});
  EXPECT_EQ(s.filter.hit_count, 0U);
  EXPECT_EQ(s.filter.hit_scroll, 0);
  EXPECT_FALSE(s.filter.search_running);
}

}  // namespace
}  // namespace quorin::ui
