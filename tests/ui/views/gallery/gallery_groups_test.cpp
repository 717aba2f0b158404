/*
 * Checks how the gallery shows groups: the separator lines in its filmstrip and the badge on the
 * stage that names the current group. Both work from the first rows of the tab's groups, so the
 * tests need no entries or window, just groups and labels made by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "store/settings/settings_reset.h"
#include "ui/views/gallery/gallery_group_badge.h"
#include "ui/views/gallery/strip_separators.h"

namespace quorin::ui {
namespace {

// The bottom strip of an 800 x 600 area: 64-px thumbnails every 74 px,
// their centre line at y 524.
const Rect kStripBand{0, 478, 800, 122};

// Sets nothing but the first rows, which must be passed in ascending order as the groups follow
// one another.
std::vector<fs::RowGroup> groups_at(std::initializer_list<std::uint32_t> firsts) {
  std::vector<fs::RowGroup> groups;
  for (const std::uint32_t first : firsts) {
    fs::RowGroup group;
    group.first_row = first;
    groups.push_back(group);
  }
  return groups;
}

TEST(GalleryGroups, SeparatorsFallHalfAPitchBeforeEachLaterGroupInsideTheBand) {
  EXPECT_TRUE(strip_group_separators(kStripBand, false, groups_at({0}), 3.0F, 14.0F).empty()) << "one group";
  const std::vector<Rect> lines = strip_group_separators(kStripBand, false, groups_at({0, 4, 40}), 3.0F, 14.0F);
  ASSERT_EQ(lines.size(), 1U) << "the group at row 40 lies beyond the band";
  // Row 3 is centred at x 400, so row 4 is at 474 and the line half a pitch earlier, at 437, less
  // 1 px for half its width. The first group gets no line, having none before it.
  EXPECT_EQ(lines[0], (Rect{400.0F + 0.5F * 74.0F - 1.0F, 524.0F - 38.0F, 2.0F, 76.0F}));
}

TEST(GalleryGroups, TheBadgeNamesTheCurrentGroupOnStagesFrom240Pixels) {
  store::reset_all_settings_for_tests();
  Tab tab;
  tab.groups = groups_at({0, 3, 7});
  for (const std::size_t row : {0U, 2U}) EXPECT_EQ(group_of_row(tab, row), 0U);
  for (const std::size_t row : {3U, 6U}) EXPECT_EQ(group_of_row(tab, row), 1U);
  // A row belongs to the last group that starts at or before it, so a row past the end falls in
  // the last group.
  EXPECT_EQ(group_of_row(tab, 100), 2U);
  EXPECT_EQ(group_of_row(Tab{}, 0), std::nullopt);

  auto layout = std::make_shared<const text::TextLayout>();
  // The badge draws a name and a count, so both label lists are filled, one entry per group.
  for (int g = 0; g < 3; ++g) {
    tab.group_labels.push_back(TabLabel{.text = "g", .layout = layout});
    tab.group_count_labels.push_back(TabLabel{.text = "1", .layout = layout});
  }
  const text::TextLayout ellipsis;
  for (const auto& [width, rects] : {std::pair{239.0F, 0U}, std::pair{240.0F, 2U}}) {
    gpu::DrawList list = gpu::new_draw_list(gpu::ClipRect{0, 0, 800, 600});
    draw_gallery_group_badge(list, tab, Rect{10, 20, width, 300}, 4, 22.0F, ellipsis);
    EXPECT_EQ(list.rects.size(), rects) << width;
    if (rects > 0) {
      // The badge starts 12 px inside the stage's left edge: 10 + 12.
      EXPECT_EQ(list.rects[0].x, 22.0F);
    }
  }
}

}  // namespace
}  // namespace quorin::ui
