/*
 * Checks the toggle that chooses the side of the preview panel: when it shows, what the pointer
 * hits and what is painted. The tab's view mode and hidden flag give a reveal, a panel progress
 * gives the toggle its width in the ToolbarLayout, and that layout then drives both hit testing
 * and painting. Hover and paint tests take their layout from footer_with_panel, so they agree on
 * where the toggle lies. The dock buttons stack upwards from the toggle and are numbered from the
 * lowest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "ui/chrome/footer/dock_chooser_hover.h"
#include "ui/chrome/footer/side_panel_toggle_paint.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/pane_test_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// The wanted colour goes through gpu::rect_instance to become four channels like those of the
// drawn rectangle. Its zero geometry plays no part, as the channels alone are compared.
bool same_colour(const gpu::RectInstance& drawn, gpu::Color c) {
  const gpu::RectInstance want = gpu::rect_instance(c, 0, 0, 0, 0, 0);
  return drawn.r == want.r && drawn.g == want.g && drawn.b == want.b && drawn.a == want.a;
}

// Everything but the panel's progress is fixed, so two layouts from here differ because of the
// panel alone.
ToolbarLayout footer_with_panel(float panel) {
  return build_toolbar_layout(ToolbarInputs{
      .full_controls = true, .width = 900, .bottom = 600, .reveal = 1, .details_progress = panel});
}

// Gallery and columns give 0 even with the preview not hidden, so the mode and the flag must both
// allow the panel. The same tab serves all cases, which is why both fields are set anew each time.
TEST(SidePanelToggle, ShowsOnlyWhileTheTabsPanelShows) {
  Tab tab = ui::build_file_tab(ui::TabContext{}, "/nowhere", {});
  struct Case {
    fs::ViewMode mode;
    bool hidden;
    float reveal;
  };
  for (const Case& c : {Case{fs::ViewMode::Details, false, 1}, Case{fs::ViewMode::Icons, false, 1},
                        Case{fs::ViewMode::Details, true, 0}, Case{fs::ViewMode::Gallery, false, 0},
                        Case{fs::ViewMode::Columns, false, 0}}) {
    tab.view_mode = c.mode;
    tab.preview_hidden = c.hidden;
    EXPECT_EQ(side_panel_reveal(tab), c.reveal) << static_cast<int>(c.mode) << c.hidden;
  }
  // The toggle takes no width without the panel, which leaves nothing to hit or draw.
  EXPECT_EQ(footer_with_panel(1).details_width, 22.0F);
  EXPECT_EQ(footer_with_panel(0).details_width, 0.0F);
}

TEST(SidePanelToggle, ThePointerOpensTheChooserAndPicksADockButton) {
  const ToolbarLayout l = footer_with_panel(1);
  // Half of the toggle's 22 px, so the pointer starts at its centre.
  const float x = l.details_x + 11;
  const float toggle_y = l.button_y + 11;
  struct Case {
    const char* what;
    float reveal;
    float x, y;
    DockChooserHover hover;
  };
  // Dock buttons lie 26 px apart, so the fourth is at 4 * 26 = 104 above the toggle. A hot value
  // of 255 means that no button is hit. The chooser opens from the toggle, and once shown its
  // column keeps it open, including a margin that holds at 3 px and has ended at 6 px. At a reveal
  // of 0.4 the column still holds the chooser open but offers no button.
  const Case cases[] = {
      {"on the toggle", 0, x, toggle_y, {.toggle = true, .open = true, .hot = 255}},
      {"above the toggle before the chooser shows", 0, x, toggle_y - 26, {}},
      {"on the lowest dock button", 1, x, toggle_y - 26, {.toggle = false, .open = true, .hot = 0}},
      {"on the highest dock button", 1, x, toggle_y - 104, {.toggle = false, .open = true, .hot = 3}},
      {"in the column's margin", 1, l.details_x - 3, toggle_y - 60, {.toggle = false, .open = true, .hot = 255}},
      {"beside the column", 1, l.details_x - 6, toggle_y - 60, {}},
      {"half shown chooser takes no dock press", 0.4F, x, toggle_y - 26, {.toggle = false, .open = true, .hot = 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(dock_chooser_hover(l, c.reveal, c.x, c.y), c.hover) << c.what;
  // No panel, no toggle.
  EXPECT_EQ(dock_chooser_hover(footer_with_panel(0), 1, x, toggle_y), DockChooserHover{});
}

TEST(SidePanelToggle, TheChooserFliesOutWithTheCurrentSideMarked) {
  Pane pane = testing::make_pane(1);
  Tab& tab = active_tab(pane);
  tab.view_mode = fs::ViewMode::Details;
  tab.preview_hidden = false;
  tab.preview_side = 0;  // left
  pane.dock_chooser_reveal = 1;
  // The hot button differs from the marked button 2, so the hover fill and the accent bar are
  // tested apart.
  pane.dock_chooser_hot = 3;
  const ToolbarLayout l = footer_with_panel(1);
  // The layout is relative to the pane, so an origin other than zero shows that painting adds the
  // pane's offset.
  const PaneRect rect{1, Rect{10, 20, 900, 600}};
  const SharedLabels labels{};
  const store::ThemePalette& palette = store::theme_palette();
  const FooterControlsContext ctx{.pane = pane, .rect = rect, .layout = l, .labels = labels, .palette = palette};
  gpu::FrameLayers layers(1280, 800);
  draw_side_panel_toggle(layers, ctx);
  const std::vector<gpu::RectInstance>& rects = layers.layers[1].rects;

  const float x = 10 + l.details_x;
  const float top = 20 + l.button_y;
  // Four buttons, each with its side bar, then the toggle's icon.
  ASSERT_GE(rects.size(), 8U);
  for (std::uint8_t i = 0; i < 4; ++i) {
    // Buttons and bars alternate, so button i is at 2 * i and its bar right after it; the size
    // check above covers the last index, 7. Button 0 lies 26 px above the toggle and button 3 lies
    // 104 px above it.
    const gpu::RectInstance& button = rects[2 * i];
    EXPECT_FLOAT_EQ(button.y, top - 26.0F * static_cast<float>(i + 1)) << int(i);
    const Rect bar = dock_side_bar(i, x, button.y);
    const gpu::RectInstance& mark = rects[2 * i + 1];
    EXPECT_FLOAT_EQ(mark.x, bar.x);
    EXPECT_FLOAT_EQ(mark.width, bar.width);
    // Button 2 is the left side, the tab's own: its bar is in the accent.
    const auto wanted = i == 2 ? store::PaletteEntry::accent : store::PaletteEntry::text;
    EXPECT_TRUE(same_colour(mark, palette[wanted])) << int(i);
    const auto fill = i == 3 ? store::PaletteEntry::accent_wash : store::PaletteEntry::bg_chrome;
    EXPECT_TRUE(same_colour(button, palette[fill])) << int(i);
  }
}

// The two numberings differ, so a side must be converted before it is used as a button index. The
// painting test relies on this: side 0 marks button 2.
TEST(SidePanelToggle, EachPreviewSideHasItsOwnDockButton) {
  // Preview sides: 0 left, 1 right, 2 top, 3 bottom; buttons: 0 bottom,
  // 1 top, 2 left, 3 right.
  EXPECT_EQ(dock_button_of_preview_side(0), 2);
  EXPECT_EQ(dock_button_of_preview_side(1), 3);
  EXPECT_EQ(dock_button_of_preview_side(2), 1);
  EXPECT_EQ(dock_button_of_preview_side(3), 0);
}

}  // namespace
}  // namespace quorin::ui
