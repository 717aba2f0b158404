#include "ui/chrome/footer/zoom_labels.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"
#include "store/themes/theme_palette.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/footer/pane_footer_frame.h"
#include "ui/views/file_view/view_metrics.h"

namespace quorin::ui {
namespace {

class ViewZoomText : public quorin::testing::UiWindowTest {
 protected:
  ViewZoomText() {
    dir.write("a.txt", "x");
    open_window(dir.path().string());
    // At a small type the view's name leaves the button room for its zoom.
    store::font_size.set(10.0F);
    shape_shared_labels(ui.shared_labels, fonts);
    pane().toolbar_reveal = 1.0F;
    pane().show_view_controls = true;
  }

  // The glyphs the footer's controls draw, once the frame shaped the pane's
  // zoom text.
  std::size_t footer_glyphs() {
    shape_zoom_labels(ui.pane_root, ui.shared_labels, fonts);
    const PaneRect rect{pane().id, Rect{0, 0, 900, 600}};
    gpu::FrameLayers layers(900, 600);
    paint_pane_footer_controls(layers, &pane(), ui.shared_labels, rect, store::theme_palette());
    return layers.layers[1].glyphs.size();
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

// The view button tells the zoom after the view's name: nothing at 100 %,
// the details list's percentage; while the view changes no zoom is drawn.
TEST_F(ViewZoomText, TheViewButtonTellsTheZoomOnceItIsNot100Percent) {
  EXPECT_EQ(view_zoom_text(tab()), std::nullopt);
  const std::size_t plain = footer_glyphs();
  ASSERT_GT(plain, 0U);

  tab().zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::List)] = 130;
  EXPECT_EQ(view_zoom_text(tab()), "130%");
  const std::size_t zoomed = footer_glyphs();
  ASSERT_NE(find_label_for_text(ui.shared_labels.cache, "130%"), nullptr) << "shaped for the frame";
  EXPECT_GT(zoomed, plain);

  // Mid-change the old and the new name slide, and no zoom is drawn.
  pane().view_change.progress = 0.5F;
  const std::size_t sliding = footer_glyphs();
  tab().zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::List)] = 100;
  EXPECT_EQ(footer_glyphs(), sliding);
}

// An icons level tells its share of its size class's first level.
TEST_F(ViewZoomText, AnIconsLevelIsAShareOfItsClass) {
  ASSERT_TRUE(store::set_icon_view_levels({16, 24, 32, 48}));
  tab().view_mode = fs::ViewMode::Icons;
  tab().icon_level = 3;  // 48 px of the class that starts at 24
  EXPECT_EQ(view_zoom_text(tab()), "200%");
  tab().icon_level = 1;
  EXPECT_EQ(view_zoom_text(tab()), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
