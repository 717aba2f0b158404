#include "ui/views/info_panel/zoomable_preview.h"

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// A decoded image counts as a zoom target only within 12 px of its drawn
// outline, which follows the tab's zoom, quarter turns and pan; a page
// counts anywhere in the panel.
TEST(ZoomablePreview, AnImageIsATargetWithin12PxOfItsDrawnOutline) {
  Tab tab = ui::build_file_tab(ui::TabContext{}, "/nowhere", {});
  // A 200 x 100 image centred in a 400 x 300 panel: x 100..300, y 100..200.
  const PreviewPicture image{.kind = PreviewPicture::Kind::Image, .rect = Rect{0, 0, 200, 100}};
  struct Case {
    float zoom, turns, pan_x, x, y;
    std::uint8_t zone;
  };
  const Case cases[] = {
      {1, 0, 0, 200, 150, kZoneImage},  {1, 0, 0, 89, 150, kZoneImage},  {1, 0, 0, 87, 150, kZoneNone},
      {1, 0, 0, 200, 213, kZoneNone},   {2, 0, 0, 10, 150, kZoneImage},  // zoomed: x 0..400
      {1, 1, 0, 200, 60, kZoneImage},   {1, 1, 0, 120, 150, kZoneNone},  // turned: x 150..250, y 50..250
      {1, 0, 50, 355, 150, kZoneImage}, {1, 0, 50, 130, 150, kZoneNone},  // moved right by 50
  };
  for (const Case& c : cases) {
    tab.zoom = c.zoom;
    tab.preview_rotation = c.turns;
    tab.preview_pan_x = c.pan_x;
    EXPECT_EQ(picture_zone(400, 300, image, tab, c.x, c.y), c.zone) << c.zoom << " " << c.turns << " " << c.x << "," << c.y;
  }
  const PreviewPicture pages{.kind = PreviewPicture::Kind::Pages, .rect = {}};
  EXPECT_EQ(picture_zone(400, 300, pages, tab, 5, 290), kZonePicture);
  EXPECT_EQ(picture_zone(400, 300, pages, tab, 405, 290), kZoneNone);
}

}  // namespace
}  // namespace quorin::ui
