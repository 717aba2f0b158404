/*
 * Checks how a gallery area is divided between the thumbnail strip, the image and the info panel.
 * The strip is cut from the area first, and the panel then takes its share of the stage that is
 * left. The plain tests pass sizes in directly, while the fixture's tests let a Tab's fields and
 * zoom supply them. Sides are numbered 0 bottom, 1 top, 2 left and 3 right throughout.
 */
#include "ui/views/gallery/gallery_split.h"

#include <gtest/gtest.h>

#include "store/settings/settings_reset.h"

namespace quorin::ui {
namespace {

constexpr float kFont = 14.0F;
constexpr float kThumb = 64.0F;  // horizontal strips are 2 x 14 + 64 + 30 = 122 high, vertical ones 92 wide

TEST(GallerySplit, TheStripTakesItsSideOfTheArea) {
  struct Case {
    std::uint8_t side;
    Rect area;
    float bottom;
    float top_offset;
    GalleryAreas expected;
  };
  // The bottom reserve and the top offset come off the height before the strip is placed: in the
  // right-hand case 600 - 20 - 30 leaves 550, starting at y 20. The closing flag is true for a
  // vertical strip.
  const Case cases[] = {
      {0, {0, 0, 800, 600}, 0, 0, {{0, 478, 800, 122}, {0, 0, 800, 478}, false}},
      {1, {0, 0, 800, 600}, 0, 0, {{0, 0, 800, 122}, {0, 122, 800, 478}, false}},
      {2, {10, 0, 800, 600}, 0, 0, {{10, 0, 92, 600}, {102, 0, 708, 600}, true}},
      {3, {0, 0, 800, 600}, 30, 20, {{708, 20, 92, 550}, {0, 20, 708, 550}, true}},
      // Shorter than the strip: the strip takes it all, the stage nothing.
      {0, {0, 0, 800, 100}, 0, 0, {{0, 0, 800, 100}, {0, 0, 800, 0}, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gallery_areas(c.side, c.area, c.bottom, kThumb, c.top_offset, kFont), c.expected) << int(c.side);
  }
}

TEST(GallerySplit, TheInfoPanelLeavesTheImage200Px) {
  struct Case {
    Rect stage;
    std::uint8_t side;
    float size;
    StageSplit expected;
  };
  // The panel gets at most the stage's extent less 200. A stage 150 wide has nothing to spare, so
  // the panel shrinks to width 0 but is still returned as a rect.
  const Case cases[] = {
      {{0, 0, 400, 250}, 0, 120, {{0, 0, 400, 200}, Rect{0, 200, 400, 50}}},  // 120 becomes 50
      {{0, 0, 400, 500}, 1, 120, {{0, 120, 400, 380}, Rect{0, 0, 400, 120}}},
      {{0, 0, 500, 250}, 2, 120, {{120, 0, 380, 250}, Rect{0, 0, 120, 250}}},
      {{0, 0, 500, 250}, 3, 120, {{0, 0, 380, 250}, Rect{380, 0, 120, 250}}},
      {{0, 0, 150, 250}, 3, 120, {{0, 0, 150, 250}, Rect{150, 0, 0, 250}}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_stage_info(c.stage, c.side, c.size), c.expected) << int(c.side);
  // A hidden panel is nullopt instead, and the image keeps the whole stage.
  EXPECT_EQ(gallery_stage_split(true, 0, 120, Rect{0, 0, 400, 250}), (StageSplit{{0, 0, 400, 250}, std::nullopt}));
}

TEST(GallerySplit, AFloatingStripOverlaysTheStageAndSlidesOut) {
  const Rect area{0, 0, 800, 600};
  const GallerySplit hidden = gallery_split_with({.side = 0, .floating = true, .reveal = 0.0F}, area, 0, 0, kThumb, kFont);
  EXPECT_EQ(hidden.strip, (Rect{0, 600, 800, 122}));  // wholly below the area
  EXPECT_EQ(hidden.image, area);
  // The room beside a docked strip, 600 - 122 = 478 high, is reported even while the image itself
  // covers the whole area.
  EXPECT_EQ(hidden.docked_image, (Rect{0, 0, 800, 478}));
  EXPECT_EQ(hidden.info, std::nullopt);
  // Half revealed, the 92-px left strip is shifted out by 92 x 0.5 = 46.
  const GallerySplit half = gallery_split_with({.side = 2, .floating = true, .reveal = 0.5F}, area, 0, 0, kThumb, kFont);
  EXPECT_EQ(half.strip, (Rect{-46, 0, 92, 600}));
  // The reveal counts only for a floating strip: a docked one stays fully in place at reveal 0.
  const GallerySplit docked = gallery_split_with({.side = 2, .floating = false, .reveal = 0.0F}, area, 0, 0, kThumb, kFont);
  EXPECT_EQ(docked.strip, (Rect{0, 0, 92, 600}));
  EXPECT_EQ(docked.docked_image, docked.image);
}

// Settings are reset both before and after each test, so values set elsewhere do not leak in or
// out.
class GalleryTabSplit : public ::testing::Test {
 protected:
  GalleryTabSplit() {
    store::reset_all_settings_for_tests();
    tab.view_mode = fs::ViewMode::Gallery;
    tab.gallery_strip_side = 0;
    tab.gallery_details_side = 3;
    tab.gallery_panel_width = 220.0F;
  }
  ~GalleryTabSplit() override { store::reset_all_settings_for_tests(); }
  Tab tab;
  Rect area{0, 0, 800, 600};
};

TEST_F(GalleryTabSplit, TheTabsSettingsPlaceStripAndPanel) {
  tab.zoom_percent[0] = 150;  // the gallery's zoom: thumbnails of 96 px, a 154-px strip
  const GallerySplit split = gallery_split(tab, area, 0);
  // The strip starts at 600 - 154 = 446, and the panel is only as high as the stage above it.
  EXPECT_EQ(split.strip, (Rect{0, 446, 800, 154}));
  EXPECT_EQ(split.info, (Rect{580, 0, 220, 446}));
  EXPECT_EQ(split.image, (Rect{0, 0, 580, 446}));
  tab.gallery_details_hidden = true;
  EXPECT_EQ(gallery_info_rect(tab, area, 0), std::nullopt);
}

TEST_F(GalleryTabSplit, DividersAreHitWithin4PxOfTheInnerEdge) {
  // Strip from y 478; panel from x 580 above it.
  struct Case {
    float x, y;
    bool strip, info;
  };
  const Case cases[] = {
      {300, 474, true, false}, {300, 482, true, false}, {300, 473, false, false},
      {576, 200, false, true}, {584, 200, false, true}, {586, 200, false, false},
      {576, 500, false, false},  // beside the panel's extent
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strip_divider_hit(tab, c.x, c.y, area, 0).hit, c.strip) << c.x << "," << c.y;
    EXPECT_EQ(info_divider_hit(tab, c.x, c.y, area, 0), c.info) << c.x << "," << c.y;
  }
  EXPECT_FLOAT_EQ(strip_divider_hit(tab, 300, 474, area, 0).distance, 4.0F);
  // A floating strip that is not out has no divider, and is under nothing.
  tab.gallery_strip_sliding = true;
  // Half out, the 122-px strip has moved down by 61 and starts at y 539. That edge gives no
  // divider hit, while y 560 lies on the strip and y 530 above it.
  tab.gallery_strip_reveal = 0.5F;
  EXPECT_FALSE(strip_divider_hit(tab, 300, 539, area, 0).hit);
  EXPECT_TRUE(floating_strip_contains(tab, 300, 560, area, 0));
  EXPECT_FALSE(floating_strip_contains(tab, 300, 530, area, 0));
}

}  // namespace
}  // namespace quorin::ui
