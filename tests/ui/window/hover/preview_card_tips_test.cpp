#include "ui/window/hover/preview_card_tips.h"

#include <gtest/gtest.h>

#include "fs/locations/path_hash.h"
#include "support/ui_window_fixture.h"
#include "ui/views/panes/info_panel_rects.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/page_layouts.h"

namespace quorin::ui {
namespace {

// A details view whose docked panel shows a three-page document or a text.
class PreviewCardTips : public quorin::testing::UiWindowTest {
 protected:
  PreviewCardTips() {
    dir.write("a/doc.pdf", "x");
    dir.write("a/n.txt", "x");
    open_window((dir.path() / "a").string(), 900.0F);
    tab().preview_hidden = false;
    doc = (dir.path() / "a" / "doc.pdf").string();
    ui.preview.page_counts[fs::path_hash(doc)] = preview::PageCount{.path = doc, .count = 3};
  }
  HoverTip at(float x, float y) {
    const PaneLayout layout = layout_panes(ui, area.content);
    const PaneRect& r = layout.rects.front();
    const PanePoint p{.layout = layout, .rect = r, .window_width = 900, .x = x - r.rect.x, .y = y - r.rect.y};
    return preview_card_tip(ui, pane(), p);
  }
  Rect card() { return *info_panel_rect_in_window(pane(), layout_panes(ui, area.content)); }

  std::string doc;
  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
};

TEST_F(PreviewCardTips, StripButtonsThenPageModesNameThemselves) {
  tab().cursor = doc;
  const auto modes = page_mode_buttons(card());
  ASSERT_TRUE(modes);
  const HoverTip mode = at((*modes)[1].x + 2, (*modes)[1].y + 2);
  EXPECT_EQ(mode.kind, 20);
  EXPECT_EQ(mode.a, 1);

  const std::array<Rect, 5> buttons = media_bar_layout(card());
  const auto on = [&](std::size_t i) { return at(buttons[i].x + 2, buttons[i].y + 2).kind; };
  tab().toolbar_reveal = 0.4F;
  EXPECT_NE(on(1), 16) << "a strip less than half out names nothing";
  tab().toolbar_reveal = 1.0F;
  EXPECT_EQ(on(0), 17);
  EXPECT_EQ(on(1), 16);
  EXPECT_EQ(on(2), 18) << "a document's page turns";
  tab().cursor = (dir.path() / "a" / "n.txt").string();
  EXPECT_EQ(on(3), HoverTip::kNone) << "a text does not turn: no tip";
  EXPECT_EQ(on(0), 17);
}

}  // namespace
}  // namespace quorin::ui
