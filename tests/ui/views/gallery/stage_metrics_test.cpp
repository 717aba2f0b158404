#include "ui/views/gallery/stage_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "store/settings/settings_reset.h"
#include "ui/kit/paint/tag_dots.h"
#include "ui/views/details/row_decorations.h"

namespace quorin::ui {
namespace {

// Font 14 and spacing 1: a 22-px caption line.
class StageMetrics : public ::testing::Test {
 protected:
  StageMetrics() { store::reset_all_settings_for_tests(); }
  ~StageMetrics() override { store::reset_all_settings_for_tests(); }
  Tab tab;
  Rect stage{0, 0, 800, 600};
};

TEST_F(StageMetrics, ContentAndLimitLeaveRoomForTheCaption) {
  EXPECT_EQ(stage_content_rect(stage, 22), (Rect{16, 16, 768, 528}));
  EXPECT_EQ(stage_content_rect(Rect{0, 0, 20, 20}, 22), (Rect{16, 16, 1, 1}));
  EXPECT_FLOAT_EQ(stage_icon_limit(stage, 22), 528);
  EXPECT_FLOAT_EQ(stage_icon_limit(Rect{0, 0, NAN, 600}, 22), 0);
  EXPECT_FLOAT_EQ(stage_icon_limit(Rect{0, 0, 800, NAN}, 22), 0);
  EXPECT_FLOAT_EQ(stage_icon_top(Rect{0, 10, 800, 600}, 128, 22), 226);
  EXPECT_FLOAT_EQ(stage_icon_top(Rect{0, 10, 800, 100}, 128, 22), 26);  // at least 16 below the top
}

TEST_F(StageMetrics, AFileIconStopsAt128TimesZoomAFolderTileGrows) {
  struct Case {
    bool folder;
    float zoom;
    std::int64_t hovered;  // -1: no hovered row
    Rect icon;
  };
  const Case cases[] = {
      {false, 1.0F, -1, {336, 216, 128, 128}},
      {false, 2.0F, -1, {272, 152, 256, 256}},
      {true, 1.0F, -1, {250, 130, 300, 300}},
      {true, 1.0F, 0, {184, 64, 432, 432}},  // the pointer rests on the current item
      {true, 1.0F, 1, {250, 130, 300, 300}},
      {true, 3.0F, -1, {136, 16, 528, 528}},  // never beyond the stage less its caption room
  };
  tab.rows.resize(3);
  for (const Case& c : cases) {
    tab.zoom = c.zoom;
    tab.hovered_row = c.hovered < 0 ? std::nullopt : std::optional<std::size_t>(c.hovered);
    const auto icon = stage_icon_rect(tab, stage, c.folder);
    ASSERT_TRUE(icon);
    for (const auto& [got, want] : {std::pair{icon->x, c.icon.x}, std::pair{icon->y, c.icon.y},
                                   std::pair{icon->width, c.icon.width}, std::pair{icon->height, c.icon.height}}) {
      EXPECT_NEAR(got, want, 1e-3F) << c.folder << " " << c.zoom << " " << c.hovered;
    }
  }
  EXPECT_EQ(stage_icon_rect(tab, Rect{0, 0, 60, 60}, false), std::nullopt);
}

TEST_F(StageMetrics, TheCaptionSitsBelowTheCardOrTheIcon) {
  EXPECT_FLOAT_EQ(*stage_caption_baseline(tab, stage, {.card_preview = true}), 16 + 528 + 18 + 0.72F * 22);
  EXPECT_FLOAT_EQ(*stage_caption_baseline(tab, stage, {}), 216 + 128 + 18 + 0.72F * 22);
  EXPECT_EQ(stage_caption_baseline(tab, Rect{0, 0, 60, 60}, {.card_preview = true}), std::nullopt);
}

// The caption's name is centred with its marks while they all fit; with
// three tags and an archive mark it loses the dots' and the mark's room and,
// too long for what is left, starts 16 px in.
TEST_F(StageMetrics, TheCaptionCentresNameAndMarksOrCutsTheName) {
  const float marks = tag_dots_width(3) + archive_mark_room(true);
  EXPECT_FLOAT_EQ(tag_dots_width(3), 9 + 7 + 11);
  const StageCaptionLine plain = stage_caption_line(stage, 100, 0, false);
  EXPECT_TRUE(plain.fits);
  EXPECT_FLOAT_EQ(plain.name_x, 350);
  EXPECT_FLOAT_EQ(plain.marks.name_room, 768);
  const StageCaptionLine marked = stage_caption_line(stage, 100, 3, true);
  EXPECT_TRUE(marked.fits);
  EXPECT_FLOAT_EQ(marked.name_x, 400 - (100 + marks) / 2);
  EXPECT_FLOAT_EQ(marked.marks.dots_x, marked.name_x + 100 + 7);
  EXPECT_FLOAT_EQ(marked.marks.name_room, 768 - marks);
  const StageCaptionLine cut = stage_caption_line(stage, 760, 3, true);
  EXPECT_FALSE(cut.fits);
  EXPECT_FLOAT_EQ(cut.name_x, 16);
  EXPECT_FLOAT_EQ(stage_caption_line(Rect{0, 0, 20, 600}, 5, 1, false).marks.name_room, 0);
}

}  // namespace
}  // namespace quorin::ui
