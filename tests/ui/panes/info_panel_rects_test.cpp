/*
 * Checks from a table how an info panel's height is shared between the preview and the strip.
 */
#include "ui/panes/info_panel_rects.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(InfoPanelRects, ThePreviewKeeps96PxUnlessThePanelIsLower) {
  struct Case {
    Rect panel;
    float strip;
    Rect content;
  };
  // The inset is 16 px a side: 400 - 32 - 206.1 = 161.9. In the third case only 18 would remain,
  // so 96 is kept; the last would be negative and becomes 1.
  const Case cases[] = {
      {{0, 0, 300, 100}, 206.1F, {16, 16, 268, 68}},   // lower than 96: the whole inset height
      {{10, 20, 300, 400}, 206.1F, {26, 36, 268, 161.9F}},
      {{0, 0, 300, 200}, 150.0F, {16, 16, 268, 96}},   // the strip gives way
      {{0, 0, 20, 20}, 0.0F, {16, 16, 1, 1}},
  };
  for (const Case& c : cases) {
    const Rect r = panel_content_rect(c.panel, c.strip);
    EXPECT_FLOAT_EQ(r.x, c.content.x);
    EXPECT_FLOAT_EQ(r.y, c.content.y);
    EXPECT_FLOAT_EQ(r.width, c.content.width);
    EXPECT_NEAR(r.height, c.content.height, 1e-3F) << c.panel.height;
  }
}

}  // namespace
}  // namespace quorin::ui
