#include <gtest/gtest.h>

#include "ui/views/file_view/list_layout.h"

namespace quorin::ui {
namespace {

// Three groups: 3 rows, a folded group that would hold 4, and 2 rows. Rows
// are 22 high, headers 26.
Tab grouped_tab() {
  Tab tab;
  tab.location = "/f";
  tab.rows.resize(5);
  tab.groups = {fs::RowGroup{fs::GroupKey::date(5), 0, 3, 3, false}, fs::RowGroup{fs::GroupKey::date(4), 3, 4, 4, true},
                fs::RowGroup{fs::GroupKey::date(3), 3, 2, 2, false}};
  return tab;
}

TEST(ListLayout, RowsAndHeadersOfAGroupedList) {
  const Tab tab = grouped_tab();
  const ListLayout l = list_layout(tab, 22.0F, 1.0F);
  EXPECT_EQ(l.header_height, 26.0F);
  // Row 0 follows one header; rows 3 and 4 follow all three (the folded
  // group shows its header only).
  const struct {
    std::size_t row;
    float top;
  } rows[] = {{0, 26}, {2, 70}, {3, 144}, {4, 166}};
  for (const auto& r : rows) EXPECT_EQ(l.row_top(r.row), r.top) << r.row;
  EXPECT_EQ(l.header_top(0), 0.0F);
  EXPECT_EQ(l.header_top(1), 92.0F);
  EXPECT_EQ(l.header_top(2), 118.0F);
  EXPECT_EQ(l.content_height(), 5 * 22.0F + 3 * 26.0F);

  const struct {
    float y;
    ListHit hit;
  } hits[] = {{-1, {}},
              {0, {ListHit::Kind::Header, 0}},
              {30, {ListHit::Kind::Row, 0}},
              {91, {ListHit::Kind::Row, 2}},
              {100, {ListHit::Kind::Header, 1}},
              {120, {ListHit::Kind::Header, 2}},
              {150, {ListHit::Kind::Row, 3}},
              {187, {ListHit::Kind::Row, 4}},
              {190, {ListHit::Kind::Nothing, 5}}};  // past the last row, with the row it computed
  for (const auto& h : hits) EXPECT_EQ(l.hit_test(h.y), h.hit) << h.y;
}

TEST(ListLayout, VisibleRowsWithAndWithoutGroups) {
  Tab flat;
  flat.rows.resize(100);
  const ListLayout f = list_layout(flat, 22.0F, 1.0F);
  EXPECT_EQ(f.visible_rows(0, 220), (RowRange{0, 10}));
  EXPECT_EQ(f.visible_rows(33, 220), (RowRange{1, 12}));
  EXPECT_EQ(f.visible_rows(2150, 220), (RowRange{97, 100}));
  EXPECT_EQ(f.content_height(), 2200.0F);

  const Tab tab = grouped_tab();
  const ListLayout g = list_layout(tab, 22.0F, 1.0F);
  EXPECT_EQ(g.visible_rows(0, 60), (RowRange{0, 2}));
  // Scrolled into the folded group's header: rows 3 and 4 are below.
  EXPECT_EQ(g.visible_rows(95, 100), (RowRange{3, 5}));
  EXPECT_EQ(list_layout(Tab{}, 22.0F, 1.0F).visible_rows(0, 500), (RowRange{0, 0}));
}

TEST(ListLayout, StickyHeaderIsPushedUpByTheNext) {
  const Tab tab = grouped_tab();
  const ListLayout l = list_layout(tab, 22.0F, 1.0F);
  EXPECT_EQ(l.sticky_header(0), std::nullopt);
  EXPECT_EQ(l.sticky_header(40), (StickyHeader{0, 40}));
  // Group 1's header starts at 92: from 66 on it pushes group 0's up.
  EXPECT_EQ(l.sticky_header(80), (StickyHeader{0, 66}));
  EXPECT_EQ(l.sticky_header(100), (StickyHeader{1, 92}));
  EXPECT_EQ(l.sticky_header(130), (StickyHeader{2, 130}));
  Tab flat;
  flat.rows.resize(10);
  EXPECT_EQ(list_layout(flat, 22.0F, 1.0F).sticky_header(50), std::nullopt);
}

TEST(ListLayout, AGroupThatFoldsShowsPartOfItsRows) {
  Tab tab = grouped_tab();
  tab.group_animation = GroupFoldAnimation{.folder = "/f", .key = fs::GroupKey::date(5), .progress = 0.5F, .target = 0.0F};
  const ListLayout l = list_layout(tab, 22.0F, 1.0F);
  ASSERT_TRUE(l.collapse.active);
  EXPECT_EQ(l.collapse.first, 0u);
  EXPECT_EQ(l.collapse.top, 26.0F);
  EXPECT_EQ(l.collapse.shown, 33.0F);  // smoothstep(0.5) of 66
  EXPECT_EQ(l.collapse.hidden, 33.0F);
  // Everything below moves up by the hidden part; the row right below the
  // band lands exactly on the cut.
  EXPECT_EQ(l.header_y(1), 92.0F - 33.0F);
  EXPECT_EQ(l.content_height(), 5 * 22.0F + 3 * 26.0F - 33.0F);
  EXPECT_EQ(l.hit_test(60), (ListHit{ListHit::Kind::Header, 1}));

  // Another folder's animation, or a finished one, changes nothing.
  tab.group_animation->folder = "/other";
  EXPECT_FALSE(list_layout(tab, 22.0F, 1.0F).collapse.active);
  tab.group_animation->folder = "/f";
  tab.group_animation->progress = 1.0F;
  EXPECT_FALSE(list_layout(tab, 22.0F, 1.0F).collapse.active);
}

TEST(ListLayout, BandsAndPageMovesOverGroups) {
  const Tab tab = grouped_tab();
  const ListLayout l = list_layout(tab, 22.0F, 1.0F);
  // Rows: 0 at 26..48, 1 48..70, 2 70..92, 3 144..166, 4 166..188.
  EXPECT_EQ(l.rows_between(30, 60), (RowRange{0, 2}));
  EXPECT_EQ(l.rows_between(48, 70), (RowRange{1, 2})) << "edges touching the band are out";
  EXPECT_EQ(l.rows_between(95, 140), (RowRange{3, 3})) << "only headers in the band";
  EXPECT_EQ(l.rows_between(60, 60), RowRange{});
  EXPECT_EQ(l.rows_between(0, 1000), (RowRange{0, 5}));

  const struct {
    std::size_t row;
    float dy;
    std::size_t to;
  } moves[] = {
      {0, 22, 1},
      {0, 70, 3},     // onto the folded group's header: its first row
      {1, 200, 4},    // past the rows: the last row
      {4, -500, 0},   // above the top: clamped to 0, the first header
      {99, -22, 3},   // a row past the end starts from the last
  };
  for (const auto& m : moves) EXPECT_EQ(l.row_after_offset(m.row, m.dy), m.to) << m.row << " " << m.dy;

  const ListLayout empty = list_layout(Tab{}, 22.0F, 1.0F);
  EXPECT_EQ(empty.visible_rows(0, 100), RowRange{});
  EXPECT_EQ(empty.row_after_offset(3, 100), 0u);
  EXPECT_EQ(empty.split_range(0, 0), (SplitRange{0, 0, 0, 0}));

  Tab flat;
  flat.rows.resize(3);
  EXPECT_EQ(list_layout(flat, 20.0F, 1.0F).hit_test(65), (ListHit{ListHit::Kind::Nothing, 3}))
      << "below the last row nothing is hit, but the row is reported";
}

TEST(ListLayout, HalfOpenGroupMapsLayoutAndDisplayYAndSplitsTheRange) {
  Tab tab;
  tab.location = "/f";
  tab.rows.resize(15);
  tab.groups = {fs::RowGroup{fs::GroupKey::date(5), 0, 10, 10, false}, fs::RowGroup{fs::GroupKey::date(4), 10, 5, 5, false}};
  tab.group_animation = GroupFoldAnimation{.folder = "/f", .key = fs::GroupKey::date(5), .progress = 0.5F, .target = 1.0F};
  const ListLayout l = list_layout(tab, 20.0F, 1.0F);
  ASSERT_TRUE(l.collapse.active);
  EXPECT_EQ(l.collapse.shown, 100.0F);
  const float cut = l.collapse.top + l.collapse.shown;
  EXPECT_EQ(l.to_layout_y(cut + 1), cut + 101);
  EXPECT_EQ(l.to_display_y(cut + 101), cut + 1);
  EXPECT_EQ(l.to_display_y(cut + 100.2F), cut) << "within a quarter pixel the row below snaps to the cut";
  EXPECT_EQ(l.to_display_y(cut + 50), cut + 50) << "inside the hidden band";
  // Rows 0-4 are drawn, 5-9 hidden, 10 on after them.
  EXPECT_EQ(l.split_range(0, 13), (SplitRange{0, 5, 10, 13}));
  EXPECT_EQ(l.split_range(7, 13), (SplitRange{7, 7, 10, 13}));
  EXPECT_EQ(l.split_range(0, 3), (SplitRange{0, 3, 3, 3}));
  EXPECT_EQ(l.hit_test(cut + 1), (ListHit{ListHit::Kind::Header, 1}));
}

TEST(ListLayout, BandSearchesAgreeWithAScanOfEveryRow) {
  Tab tab = grouped_tab();
  tab.rows.resize(9);
  tab.groups.push_back(fs::RowGroup{fs::GroupKey::date(2), 5, 0, 0, false});  // empty
  tab.groups.push_back(fs::RowGroup{fs::GroupKey::date(1), 5, 4, 4, false});
  const ListLayout l = list_layout(tab, 22.0F, 1.0F);
  for (float y = -30.0F; y < 400.0F; y += 0.5F) {
    std::size_t ends_above = 0;
    std::size_t starts_above = 0;
    for (std::size_t r = 0; r < l.row_count; ++r) {
      ends_above += l.row_top(r) + l.row_height <= y ? 1 : 0;
      starts_above += l.row_top(r) < y + 40.0F ? 1 : 0;
    }
    EXPECT_EQ(l.rows_between(y, y + 40.0F), (RowRange{std::min(ends_above, starts_above), starts_above})) << y;
    EXPECT_EQ(l.visible_rows(y, 40.0F).start, std::min(ends_above, l.row_count)) << y;
  }
}

}  // namespace
}  // namespace quorin::ui
