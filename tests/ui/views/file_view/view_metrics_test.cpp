/*
 * Checks the sizes the file views are laid out with: zoomed fonts, row and header heights, icon
 * levels and cells, and the height of a view's content. The inputs come from two places, the tab
 * (view mode, zoom slots, icon level, rows and groups) and the store's settings (font size,
 * spacing, levels). The functions whose names end in _of take their levels as arguments instead,
 * which lets a test use a short list of its own.
 */
#include "ui/views/file_view/view_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fs/tabs/view_settings.h"
#include "ui/views/item_arrangement/view_extent.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "store/settings/view_levels.h"

namespace quorin::ui {
namespace {

class ViewMetrics : public ::testing::Test {
 protected:
  // The settings are shared by the whole process, so they are reset on both sides of a test:
  // before it against values left by others, after it so that its own don't leak.
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }
};

TEST_F(ViewMetrics, ZoomedFontAndRowHeightsFollowTheViewsZoomSlot) {
  const struct {
    float font;
    float spacing;
    fs::ViewMode mode;
    std::uint16_t percent;  // put in the mode's slot (and in every other)
    float zoomed_font;
    float row;
    float header;
  } cases[] = {
      {14, 1.0F, fs::ViewMode::Details, 100, 14, 22, 26},
      {10, 1.0F, fs::ViewMode::Details, 50, 5, 9, 13},       // the least font a zoom gives
      {10, 0.75F, fs::ViewMode::Details, 50, 5, 8, 11},      // 10 × 0.5 = 5, never below
      {14, 1.0F, fs::ViewMode::Details, 115, 16, 25.2F, 29.2F},  // 16.1 rounds to 16
      {14, 1.0F, fs::ViewMode::Columns, 130, 18, 28.4F, 32.4F},
      {14, 1.0F, fs::ViewMode::Icons, 300, 14, 22, 26},      // icons and gallery have no zoom slot
      {14, 1.0F, fs::ViewMode::Gallery, 300, 14, 22, 26},
  };
  for (const auto& c : cases) {
    store::font_size.set(c.font);
    store::set_spacing(c.spacing);
    Tab tab;
    tab.view_mode = c.mode;
    tab.zoom_percent = {c.percent, c.percent, c.percent};
    EXPECT_EQ(zoomed_font_size(tab), c.zoomed_font) << c.font << " " << c.percent;
    EXPECT_FLOAT_EQ(item_size(tab), c.row) << c.font << " " << c.percent;
    EXPECT_FLOAT_EQ(list_layout(tab).header_height, c.header) << c.font << " " << c.percent;
  }
  Tab tab;
  // Three different percents show which slot a view reads: columns the second, details the third.
  tab.zoom_percent = {100, 130, 115};
  tab.view_mode = fs::ViewMode::Columns;
  EXPECT_EQ(zoom_percent(tab), (ViewZoom{130, 1.3F}));
  tab.view_mode = fs::ViewMode::Details;
  EXPECT_EQ(zoom_percent(tab), (ViewZoom{115, 1.15F}));
}

TEST_F(ViewMetrics, IconLevelClassesPercentsAndTheNearestLevel) {
  ASSERT_TRUE(store::set_icon_view_levels({16, 24, 32, 48, 64, 96, 128, 256}));
  const struct {
    std::size_t index;
    std::uint8_t size_class;
    // The level's size relative to the first level of its class, rounded to a whole percent.
    std::uint32_t percent;
  } levels[] = {
      {0, 0, 100},   // 16
      {1, 1, 100},   // 24, the first of class 1
      {3, 1, 200},   // 48 of 24
      {4, 1, 267},   // 64 of 24: 266.67 rounds up
      {5, 2, 100},   // 96, the first of class 2
      {6, 2, 133},   // 128 of 96
      {7, 3, 100},   // 256
      {99, 3, 100},  // past the end: the last level
  };
  for (const auto& l : levels) {
    EXPECT_EQ(icon_level_class(l.index), l.size_class) << l.index;
    EXPECT_EQ(icon_level_class_percent(l.index), l.percent) << l.index;
  }
  EXPECT_EQ(nearest_icon_level(40), 2u) << "8 from 32 and from 48: the first wins";
  EXPECT_EQ(nearest_icon_level(1000), 7u);
  // Eight levels make 7 the last index; values outside are pulled to the nearer end.
  EXPECT_EQ(fs::clamp_icon_level(-3), 0u);
  EXPECT_EQ(fs::clamp_icon_level(12), 7u);
  const std::uint16_t list[] = {16, 20, 100, 150};
  EXPECT_EQ(icon_level_class_of(list, 3), 2);
  // Index 9 is past this list of four, so the last level, 150, decides.
  EXPECT_EQ(icon_level_class_of(list, 9), 2);
}

TEST_F(ViewMetrics, IconCellsAreRowsBelowTheFirstIconSizeAndGlideBetweenLevels) {
  const std::uint16_t levels[] = {16, 20, 32, 48, 200};
  // A fractional level lies between two list entries, so cells can grow smoothly while the level
  // glides.
  const auto cell = [&](float level) { return icon_cell_metrics_of(levels, level, 14.0F, 1.0F); };
  const IconCellMetrics row{.cell_width = 210, .cell_height = 22, .icon_size = 0, .shows_icon = false};
  EXPECT_EQ(cell(0), row);
  EXPECT_EQ(cell(1.9F), row) << "below index 2, the first size above 23 px";
  EXPECT_EQ(cell(2), (IconCellMetrics{84, 76, 32, true})) << "40 + 32 is below the least width of 84";
  // Halfway between 32 and 48 the icon is 40 px; 40 + 40 = 80 is still raised to the least width,
  // and the height is 40 + 44.
  EXPECT_EQ(cell(2.5F), (IconCellMetrics{84, 84, 40, true}));
  // Here the icon decides the width: 200 + 40 = 240.
  EXPECT_EQ(cell(4), (IconCellMetrics{240, 244, 200, true}));
  // Out-of-range and unusable levels are clamped, never read past the list.
  EXPECT_EQ(cell(50), cell(4));
  EXPECT_EQ(cell(-2), row);
  EXPECT_EQ(cell(std::numeric_limits<float>::quiet_NaN()), row);
  // Infinity falls back to the first level like NaN, not to the last one as the finite 50 does.
  EXPECT_EQ(cell(std::numeric_limits<float>::infinity()), row);
  EXPECT_EQ(icon_cell_metrics_of({}, 3.0F, 14.0F, 1.0F), row);
}

TEST_F(ViewMetrics, SizeLevelsOfEachView) {
  ASSERT_TRUE(store::set_view_levels(store::ViewLevelKind::Gallery, {50, 200}));
  // 100 percent joins the gallery's levels in its sorted place although it was not among those
  // set.
  EXPECT_EQ(size_levels_for_view(fs::ViewMode::Gallery), (std::vector<std::uint16_t>{50, 100, 200}));
  EXPECT_EQ(size_levels_for_view(fs::ViewMode::Details), (std::vector<std::uint16_t>{100, 115, 130}));
  EXPECT_EQ(size_levels_for_view(fs::ViewMode::Icons), store::icon_view_levels());
}

TEST_F(ViewMetrics, ContentHeightOfEachView) {
  Tab tab;
  tab.rows.resize(10);
  tab.view_mode = fs::ViewMode::Details;
  // Ten rows of 22 px, and no group headers.
  EXPECT_EQ(content_height(tab, 800), (ContentHeight{220, 0}));
  tab.groups = {fs::RowGroup{fs::GroupKey::date(5), 0, 4, 4, false}, fs::RowGroup{fs::GroupKey::date(4), 4, 6, 6, false}};
  // In the details view the groups add a header of 26 px apiece, and the second number counts
  // them.
  EXPECT_EQ(content_height(tab, 800), (ContentHeight{220 + 2 * 26, 2}));
  for (const fs::ViewMode mode : {fs::ViewMode::Gallery, fs::ViewMode::Columns}) {
    tab.view_mode = mode;
    EXPECT_EQ(content_height(tab, 800), (ContentHeight{})) << static_cast<int>(mode);
  }
  // Icons at 72 px: cells 112 × 116, (800 − 24) / 112 = 6 columns; the two
  // groups take one row each below a header of 14 + 12.
  tab.view_mode = fs::ViewMode::Icons;
  tab.shown_icon_level = 6.0F;
  // Groups of 4 and 6 items both fit in six columns, so the height is 2 × 142 = 284; the header
  // count stays 0 here, unlike in the details view.
  EXPECT_EQ(content_height(tab, 800), (ContentHeight{2 * (26 + 116), 0}));
}

}  // namespace
}  // namespace quorin::ui
