/*
 * Checks the hover marks of the gallery view in a window split into two panes side by side. Most
 * tests place the pointer in window coordinates and let update_hover write the marks into the
 * tabs, then read them from both panes, since a mark lit in one must go dark when the pointer
 * moves to the other. The filmstrip test calls gallery_hover_at with pane-local points instead.
 * Layout and gallery split are computed on demand, so they follow the view mode set in each test.
 */
#include "ui/window/hover/gallery_hover.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/tabs/view_mode_switch.h"
#include "store/settings/look_settings.h"
#include "support/ui_window_fixture.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/pane_view/gallery_view.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/window/hover/tab_hover_flag.h"
#include "ui/window/hover/update_hover.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

constexpr float kGalleryWidth = 1000.0F;
constexpr float kGalleryHeight = 700.0F;

class GalleryHoverTest : public quorin::testing::UiWindowTest {
 protected:
  GalleryHoverTest() {
    for (int i = 0; i < 12; ++i) dir.write("f" + std::to_string(i) + ".txt", "x");
    dir.mkdir("sub");
    open_window(dir.path().string(), kGalleryWidth);
    // split_pane returns the new pane's id in an optional, dereferenced here without a check
    // because the tests cannot run without the second pane.
    second =
        *split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, kGalleryWidth, ctx);
  }

  Pane& pane(std::uint32_t id) { return *find_pane(ui.pane_root, id); }
  Tab& tab(std::uint32_t id) { return active_tab(pane(id)); }
  PaneLayout layout() const { return layout_panes(ui, area.content); }
  // Runs one full hover pass at a window point and returns whether a mark changed.
  bool move_to(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    return update_hover(ui, area, 0, ui::TabContext{});
  }
  // The first pane's gallery split, pane-local.
  GallerySplit split_of_first(const PaneRect& r) {
    const GalleryPaneArea at = gallery_pane_area(pane(first), r.rect.width, r.rect.height);
    return gallery_split(tab(first), at.area, at.bottom);
  }

  std::uint32_t first = 1;
  std::uint32_t second = 0;
  PaneArea area{.content = Rect{0, 0, kGalleryWidth, kGalleryHeight},
                .window_width = static_cast<std::uint32_t>(kGalleryWidth),
                .window_height = static_cast<std::uint32_t>(kGalleryHeight)};
};

TEST_F(GalleryHoverTest, ATabHoverFlagIsOnInOnePaneOnly) {
  // Turning the flag on for one pane also turns it off in the other, so a single call moves it.
  // The result tells whether something changed, which is why repeating the same call gives false.
  EXPECT_TRUE(set_tab_hover_flag(ui, true, second, ui::TabHoverFlag::MediaBar));
  EXPECT_TRUE(tab(second).hover_marks.flags[0]);
  EXPECT_FALSE(tab(first).hover_marks.flags[0]);
  EXPECT_FALSE(set_tab_hover_flag(ui, true, second, ui::TabHoverFlag::MediaBar));
  EXPECT_TRUE(set_tab_hover_flag(ui, true, first, ui::TabHoverFlag::MediaBar));
  EXPECT_FALSE(tab(second).hover_marks.flags[0]);
  EXPECT_TRUE(set_tab_hover_flag(ui, false, first, ui::TabHoverFlag::MediaBar));
  EXPECT_FALSE(tab(first).hover_marks.flags[0]);
}

TEST_F(GalleryHoverTest, TheStageSideButtonsLightUnderThePointerAndGoDarkInTheOtherPane) {
  ui::switch_view_mode(tab(first), fs::ViewMode::Gallery);
  const PaneRect r = layout().rects[0];
  const StageButtons buttons = stage_side_buttons(split_of_first(r).image);
  // The buttons are placed relative to the pane, so the pane's origin is added to get a window
  // point.
  const auto centre = [&](const Rect& b) { return std::pair{r.rect.x + b.x + b.width / 2, r.rect.y + b.y + b.height / 2}; };

  const auto [ux, uy] = centre(buttons.upper);
  EXPECT_TRUE(move_to(ux, uy));
  EXPECT_TRUE(tab(first).hover_marks.flags[static_cast<std::size_t>(ui::TabHoverFlag::StripButton)]);
  EXPECT_EQ(tab(first).hover_marks.side_chooser, ui::SideChooserHover::StripButton);
  EXPECT_EQ(gallery_control_hover(tab(first).hover_marks).kind, StageControlHover::UpperButton);

  const auto [lx, ly] = centre(buttons.lower);
  // One move has to clear the upper button's marks as well as set the lower one's; a leftover flag
  // would light both.
  move_to(lx, ly);
  EXPECT_FALSE(tab(first).hover_marks.flags[static_cast<std::size_t>(ui::TabHoverFlag::StripButton)]);
  EXPECT_TRUE(tab(first).hover_marks.info_button);
  EXPECT_EQ(tab(first).hover_marks.side_chooser, ui::SideChooserHover::InfoButton);

  const PaneRect b = layout().rects[1];
  move_to(b.rect.x + b.rect.width / 2, b.rect.y + b.rect.height / 2);
  EXPECT_FALSE(tab(first).hover_marks.info_button);
  EXPECT_EQ(tab(first).hover_marks.side_chooser, ui::SideChooserHover::None);
}

TEST_F(GalleryHoverTest, AHiddenFloatingStripIsHoveredOnlyAlongTheEdgeItSlidesInFrom) {
  ui::switch_view_mode(tab(first), fs::ViewMode::Gallery);
  Tab& t = tab(first);
  // A reveal of 0 means fully hidden and 1 fully out. The test sets the value itself instead of
  // running the slide.
  t.gallery_strip_sliding = true;
  t.gallery_strip_reveal = 0.0F;
  const PaneLayout l = layout();
  const PaneRect& r = l.rects[0];
  for (std::uint8_t side = 0; side < 4; ++side) {
    // The cast makes the trace print a digit; a std::uint8_t would be streamed as a character.
    SCOPED_TRACE(int(side));
    t.gallery_strip_side = side;
    // Where the strip lies once out; hidden, it sits beyond that edge.
    const GalleryPaneArea at = gallery_pane_area(pane(first), r.rect.width, r.rect.height);
    const Rect s = gallery_areas(side, at.area, at.bottom, gallery_thumbnail_size(t), t.gallery_top_offset,
                                 store::font_size())
                       .strip;
    // Both probe distances must fall inside the strip, otherwise the 20 px point could miss for
    // the wrong reason.
    ASSERT_GT(s.width, 20.0F);
    ASSERT_GT(s.height, 20.0F);
    // A point 4 px inside the outer edge, and one 20 px inside it.
    const float cx = s.x + s.width / 2;
    const float cy = s.y + s.height / 2;
    // Indexed by side: 0 is the bottom edge, 1 the top, 2 the left and 3 the right. For side 0 the
    // near point is 4 px above the strip's bottom and the deep one 20 px above it.
    const std::pair<float, float> near[] = {
        {cx, s.y + s.height - 4}, {cx, s.y + 4}, {s.x + 4, cy}, {s.x + s.width - 4, cy}};
    const std::pair<float, float> deep[] = {
        {cx, s.y + s.height - 20}, {cx, s.y + 20}, {s.x + 20, cy}, {s.x + s.width - 20, cy}};
    const PanePoint at_near{l, r, 1000, near[side].first, near[side].second};
    const PanePoint at_deep{l, r, 1000, deep[side].first, deep[side].second};
    EXPECT_TRUE(gallery_hover_at(pane(first), at_near).filmstrip);
    EXPECT_FALSE(gallery_hover_at(pane(first), at_deep).filmstrip);
    // Once it shows, the whole strip and 6 px around it count.
    t.gallery_strip_reveal = 1.0F;
    // The same deep point that missed while the strip was hidden now hits, so the reveal alone
    // makes the difference.
    EXPECT_TRUE(gallery_hover_at(pane(first), at_deep).filmstrip);
    t.gallery_strip_reveal = 0.0F;
  }
}

}  // namespace
}  // namespace quorin::ui
