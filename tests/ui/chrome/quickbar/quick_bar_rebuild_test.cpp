/*
 * Builds bars from settings and a small bookmark store, then checks the cells, their widths and
 * the group boundaries. quick_bar_favourites first turns one level of the store into a list, and
 * rebuild_quick_bar shapes that list together with the configured tools. The last test passes the
 * result on to the layout, to show that a very long bar stays usable.
 */
#include "ui/chrome/quickbar/quick_bar_rebuild.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"

namespace quorin::ui {
namespace {

constexpr QuickBarMetrics kRebuildMetrics{14.0F, 1.0F};

class QuickBarRebuild : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  store::BookmarkStore bookmarks;
  std::uint32_t work = 0;

  void SetUp() override {
    work = *store::create_bookmark_folder(bookmarks, "Work", std::nullopt);
    // The empty name makes the label fall back to the last part of the path, seen below as "docs".
    store::add_bookmark(bookmarks, "/home/u/docs", "", std::nullopt);
    store::add_bookmark(bookmarks, "/srv/a", "Project A", work);
  }

  QuickBar build(const store::QuickBarSettings& settings, std::span<const QuickBarFavourite> favourites) {
    QuickBar bar;
    // Starts a slide on an empty bar, so the test can see that a rebuild which changes the number
    // of cells discards it.
    bar.slide.emplace();
    rebuild_quick_bar(bar, QuickBarSources{settings, favourites, {}, {1, 2, 3}}, fonts, kRebuildMetrics);
    return bar;
  }
};

TEST_F(QuickBarRebuild, GroupsSeparatorAndCellSizes) {
  // No root means the top level: the folder and the loose bookmark. "Project A" lies inside the
  // folder and is not counted.
  const auto top = quick_bar_favourites(bookmarks, std::nullopt);
  ASSERT_EQ(top.size(), 2U);
  EXPECT_TRUE(top[0].is_folder);  // folders first
  EXPECT_EQ(top[1].path, "/home/u/docs");

  store::QuickBarSettings s;
  s.items = {store::Action::CopyFiles, store::Action::QuitApp, store::QuickBarSeparator{}};
  s.labels = store::QuickBarLabels::icon;
  s.tools_scale = s.favorites_scale = 2;  // 100 %
  QuickBar bar = build(s, top);
  ASSERT_EQ(bar.cells.size(), 6U);  // three tools, the group separator, two favourites
  EXPECT_EQ(bar.tools_end, 3U);
  EXPECT_EQ(bar.favorites_start, 4U);
  EXPECT_EQ(bar.cells[3].kind, QuickBarCellKind::separator);
  EXPECT_EQ(bar.cells[0].width, 28);                           // an icon alone
  // Labels are set to icons only, but an action without an icon would leave an empty cell, so it
  // shows its text with 16 of padding. A favourite with icon and text needs 40 plus the text.
  EXPECT_EQ(bar.cells[1].width, 16 + bar.cells[1].label_width);  // no icon: its label
  EXPECT_EQ(bar.cells[4].width, 40 + bar.cells[4].label_width);  // the folder keeps its icon
  EXPECT_EQ(bar.cells[5].label->text, "docs");
  EXPECT_EQ(bar.fit_widths[0], 30);
  EXPECT_FALSE(bar.slide) << "the cell count changed";
  EXPECT_EQ(bar.built_from, (QuickBarRevisions{1, 2, 3}));

  // Each group has a row of its own now, so the count is 3 tools + 2 favourites = 5.
  s.layout = store::QuickBarLayout::split;  // two rows: no group separator
  EXPECT_EQ(build(s, top).cells.size(), 5U);
  s.favorites = false;
  EXPECT_EQ(build(s, {}).cells.size(), 3U);
}

TEST_F(QuickBarRebuild, MissingRootFallsBackToTheTopLevel) {
  const auto inside = quick_bar_favourites(bookmarks, work);
  ASSERT_EQ(inside.size(), 1U);
  EXPECT_EQ(inside[0].name, "Project A");
  // No folder has id 999, so the result is the two top-level entries instead of an empty list.
  EXPECT_EQ(quick_bar_favourites(bookmarks, 999).size(), 2U);
}

TEST_F(QuickBarRebuild, TwoHundredItemsGoBehindTheOverflowButton) {
  store::QuickBarSettings s;
  s.items.assign(200, store::Action::Refresh);
  s.favorites = false;
  QuickBar bar = build(s, {});
  const QuickBarLayout layout = layout_quick_bar(bar, 700, 2, kRebuildMetrics);
  ASSERT_EQ(layout.overflow_buttons.size(), 1U);
  // Each item has to be either shown or listed as hidden. The sum is exact here because the bar
  // has no separators, which thinning could drop from both.
  EXPECT_EQ(layout.items.size() + layout.hidden.size(), 200U);
  EXPECT_LE(layout.items.back().rect.x + layout.items.back().rect.width, layout.overflow_buttons[0].x);
  bar.overflow_open = true;
  const auto menu = quick_bar_overflow_rect(bar.overflow_open, layout, 700, kRebuildMetrics);
  ASSERT_TRUE(menu);
  // The list is capped at 12 rows however many items are hidden: 12 × 22 + 8 = 272.
  EXPECT_EQ(menu->height, 12 * 22 + 8);
}

}  // namespace
}  // namespace quorin::ui
