/*
 * Checks which picture the gallery draws for files that have none of their own. While the large
 * type icon isn't rendered, the stage and filmstrip use the small icon from the atlas; once its
 * size is recorded in the preview state, they draw it as a fitted image with rounded corners. The
 * tests set the state in the window's ui, paint one frame without a screen and look through the
 * icons and images gathered in its first layer.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ui/views/file_view/shaped_row.h"
#include "fs/tabs/view_mode_switch.h"
#include "gpu/icon_atlas.h"
#include "preview/requests/preview_keys.h"
#include "support/ui_window_fixture.h"
#include "ui/views/gallery/gallery_window_support.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/pane_view/gallery_view.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

constexpr float kIconPaintWidth = 900.0F, kIconPaintHeight = 600.0F;
// An arbitrary number that SetUp gives to the txt icon, so that its instances can be recognised in
// a painted frame.
constexpr std::uint32_t kAtlasEntry = 5;

// A gallery of two text files, which have no picture of their own: the
// stage and the filmstrip show their type icon.
class GalleryTypeIcons : public quorin::testing::UiWindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"a.txt", "b.txt"}) dir.write(name, "x");
    open_window(dir.path().string(), kIconPaintWidth);
    ui.shared_labels.ellipsis = text::shape_ui_text(fonts, "…", 4096);
    gallery_testing::show_as_gallery(tab(), fonts);
    // Enters the icon in the atlas map by hand, so no icon has to be rendered for the test.
    ui.frame.icons.entries[gpu::IconPictureKey::of(txt)] = kAtlasEntry;
  }

  Rect pane_rect() { return gallery_testing::first_pane_rect(ui, kIconPaintWidth, kIconPaintHeight); }
  Rect stage() { return gallery_testing::focused_stage(ui, kIconPaintWidth, kIconPaintHeight); }
  // The facts are gathered from ui anew at each call, so a change a test makes to the preview
  // state beforehand shows in the frame.
  gpu::FrameLayers paint() {
    gpu::FrameLayers frame(static_cast<std::uint32_t>(kIconPaintWidth), static_cast<std::uint32_t>(kIconPaintHeight));
    draw_gallery_view(view_paint_facts(ui, focused_pane_ro(ui), WindowPreviewLookup(ui.preview)), frame, 0, focused_pane_ro(ui), pane_rect(), 14);
    return frame;
  }
  // Finds the large pictures by their texture key, which includes the size: 256 must match the
  // size whose picture a test records.
  std::vector<gpu::ImageInstance> icon_pictures(const gpu::FrameLayers& frame) const {
    std::vector<gpu::ImageInstance> out;
    for (const auto& image : frame.layers[0].images) {
      if (image.texture_key == preview::icon_texture_key(txt, 256)) out.push_back(image);
    }
    return out;
  }
  std::size_t atlas_icons(const gpu::FrameLayers& frame) const {
    return std::ranges::count_if(frame.layers[0].icons,
                                 [](const gpu::IconInstance& i) { return i.atlas_entry == kAtlasEntry; });
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  const fs::IconKey txt = fs::IconKey::extension("txt");
};

TEST_F(GalleryTypeIcons, AtlasIconsUntilTheLargePictureIsRendered) {
  const gpu::FrameLayers frame = paint();
  EXPECT_TRUE(icon_pictures(frame).empty());
  EXPECT_EQ(atlas_icons(frame), 3U);  // the stage and both filmstrip items
  const std::optional<Rect> square = stage_icon_rect(tab(), stage(), false, false);
  ASSERT_TRUE(square);
  // Atlas icons are placed on whole pixels, so the square is rounded before comparing.
  EXPECT_TRUE(std::ranges::any_of(frame.layers[0].icons, [&](const gpu::IconInstance& i) {
    return i.x == std::round(square->x) && i.width == std::round(square->width);
  }));
}

TEST_F(GalleryTypeIcons, TheRenderedPictureIsFittedIntoEachBoxWithRoundedCorners) {
  // Recording a size is what makes the picture count as rendered. A 2:1 shape, unlike a square
  // one, shows whether the aspect is kept.
  ui.preview.image_sizes[preview::icon_texture_key(txt, 256)] = {200, 100};
  const gpu::FrameLayers frame = paint();
  EXPECT_EQ(atlas_icons(frame), 0U);
  const std::vector<gpu::ImageInstance> pictures = icon_pictures(frame);
  ASSERT_EQ(pictures.size(), 3U);
  // The stage: the whole width of its k × k box, half its height, centred.
  const std::optional<Rect> square = stage_icon_rect(tab(), stage(), false, false);
  ASSERT_TRUE(square);
  const float k = square->width;
  // A wide picture fills the width of its box, so the one on the stage is found by the width k.
  const auto on_stage = std::ranges::find_if(pictures, [&](const gpu::ImageInstance& i) { return i.width == k; });
  ASSERT_NE(on_stage, pictures.end());
  EXPECT_FLOAT_EQ(on_stage->x, square->x);
  // The picture is k / 2 high, which leaves k / 2 free, half of it above.
  EXPECT_FLOAT_EQ(on_stage->y, square->y + k / 4.0F);
  EXPECT_FLOAT_EQ(on_stage->height, k / 2.0F);
  // The radius is 8 percent of the picture's shorter side: with k = 200 the height is 100 and the
  // radius 8, while k = 300 would give 12 and is held at 10.
  EXPECT_FLOAT_EQ(on_stage->radius, std::clamp(0.08F * k / 2.0F, 2.0F, 10.0F));
  // The filmstrip's smaller boxes keep the aspect, and the radius stays
  // within 2 to 10 px.
  for (const gpu::ImageInstance& i : pictures) {
    EXPECT_FLOAT_EQ(i.width, 2.0F * i.height);
    EXPECT_LE(i.width, k);
    EXPECT_FLOAT_EQ(i.radius, std::clamp(0.08F * i.height, 2.0F, 10.0F));
  }
}

}  // namespace
}  // namespace quorin::ui
