// The text menu of a preview, the preview placement chooser and the colour
// scheme editor with its reset list, composed with the program's painters
// and drawn offscreen on the software Vulkan driver. Each frame is written
// to a PNG in the working folder for a look by eye.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/frame/offscreen_frames.h"
#include "fs/english_texts.h"
#include "store/settings/settings_table.h"
#include "store/themes/custom_themes.h"
#include "support/png_file.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"
#include "ui/overlays/placement/preview_placement.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/geometry/content_area.h"
#include "ui/window/state/ui_state.h"

namespace quorin::app {
namespace {

constexpr std::uint32_t kOverlaysW = 900, kOverlaysH = 560;

// Sum of the absolute channel differences: (10, 20, 30) against (12, 20, 25) gives 2 + 0 + 5 = 7.
int gap(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Each test puts an overlay into the ui member by hand, at the end of its animation, and then
// draws it. The members depend on their order: the frames are built from the fonts, and the UI
// state is destroyed before the tab context, folder and fonts declared ahead of it.
class SmallOverlaysFrame : public ::testing::Test {
 protected:
  SmallOverlaysFrame() {
    dir.write("files/notes.txt", "x");
    // Set before the UI state is built, which is handed this tab context. The callback reaches the
    // fonts through the fixture.
    tabs.shape_label = [this](std::string_view s) {
      return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, s));
    };
    ui = ui::new_ui_state(tabs, (dir.path() / "files").string(), [] {}, static_cast<float>(kOverlaysW));
  }

  std::vector<std::uint8_t> render(const char* png) {
    auto image = frames.render(ui, kOverlaysW, kOverlaysH);
    EXPECT_TRUE(image);
    // An ASSERT cannot be used in a function that returns a value, so a failed render gives an
    // empty image. Callers have to check for that before they read pixels.
    if (!image) return {};
    EXPECT_TRUE(quorin::testing::write_rgba_png(std::filesystem::current_path() / png, *image, kOverlaysW, kOverlaysH));
    return *image;
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  quorin::testing::OffscreenFrames frames{fonts};
  quorin::testing::TempDir dir;
  ui::TabContext tabs;
  ui::UiState ui;
};

TEST_F(SmallOverlaysFrame, TheTextMenuWithWordWrapChecked) {
  ASSERT_TRUE(frames.ready());
  // The setting lives outside the fixture, so its old value is kept and put back for the tests
  // that follow.
  const bool wrap = store::text_wrap();
  // Set before the items are built and left on until both frames are drawn.
  store::text_wrap.set(true);
  ui::TextMenu& menu = ui.small_menus.text_area;
  ui::SmallMenuLists lists = ui::text_menu_items(fonts);
  menu.items = std::move(lists.first);
  menu.second_items = std::move(lists.second);
  menu.open = true;
  menu.anim = 1;
  menu.anchor_x = 300;
  menu.anchor_y = 200;
  // The rectangle depends on the items and the anchor, so it is taken after both are set.
  const ui::Rect r = ui::text_context_menu_rect(menu, kOverlaysW, kOverlaysH);
  ui.pointer_x = r.x + 40;
  // The offsets add up to 46, the same height at which the second pixel pair below is read, so
  // that pair lies in the row under the pointer.
  ui.pointer_y = r.y + 4 + 28 + 14;  // on "Select All"
  const auto shown = render("text_menu_frame.png");
  menu.open = false;
  menu.anim = 0;
  // Drawn without the render helper, since this frame is only for comparison and needs no PNG.
  const auto closed = frames.render(ui, kOverlaysW, kOverlaysH);
  // Restored ahead of the assertions, because a failing ASSERT leaves the test at once and would
  // skip it.
  store::text_wrap.set(wrap);
  ASSERT_TRUE(closed);
  ASSERT_FALSE(shown.empty());
  // The panel covers what lay there.
  EXPECT_GT(gap(quorin::testing::pixel_at(shown, kOverlaysW, r.x + r.width - 6, r.y + r.height - 6),
                quorin::testing::pixel_at(*closed, kOverlaysW, r.x + r.width - 6, r.y + r.height - 6)) +
                gap(quorin::testing::pixel_at(shown, kOverlaysW, r.x + 4, r.y + 46), quorin::testing::pixel_at(*closed, kOverlaysW, r.x + 4, r.y + 46)),
            10);
}

TEST_F(SmallOverlaysFrame, ThePlacementChooserWithAHalfLit) {
  ASSERT_TRUE(frames.ready());
  const std::uint32_t left = ui.focused_pane_id;
  const std::uint32_t right =
      *ui::split_pane(ui.pane_root, left, ui::SplitDirection::SideBySide, ui.next_pane_id, 800.0F, tabs);
  // No animation steps run here, so the split's current ratio is set to its target by hand before
  // the panes are laid out.
  if (ui::PaneSplit* s = ui.pane_root.split()) s->current_ratio = s->ratio;
  ui::open_preview_placement(ui.preview_placement, fonts, left, 2);
  ui.preview_placement.anim = 1;
  const ui::Rect content = ui::content_rect(ui, kOverlaysW, kOverlaysH);
  const ui::PaneLayout layout = ui::layout_panes(ui, content);
  // The layout is computed from the split tree, so this has to come after the split and its ratio.
  const ui::Rect pane = *ui::pane_rect_of(layout, right);
  // A point 10 in from the right edge at mid height, where a pointer would choose the right half.
  // The target comes from the same hit test that gets the layout, and the next assertion confirms
  // that it is a half and not another kind.
  ui.preview_placement.target = ui::placement_target_at(layout, pane.x + pane.width - 10, pane.y + pane.height / 2);
  ASSERT_EQ(ui.preview_placement.target.kind, ui::PlacementTarget::Kind::Half);
  const auto image = render("placement_frame.png");
  ASSERT_FALSE(image.empty());
  // The lit right half shows the accent's tint; the left half only the dim.
  const float y = pane.y + pane.height * 0.75F;
  // Both points are on one row of the same pane, at a quarter and at three quarters of its width,
  // so one falls in each half.
  EXPECT_GT(gap(quorin::testing::pixel_at(image, kOverlaysW, pane.x + pane.width * 0.75F, y),
                quorin::testing::pixel_at(image, kOverlaysW, pane.x + pane.width * 0.25F, y)),
            20);
}

TEST_F(SmallOverlaysFrame, TheSchemeEditorWithItsResetList) {
  ASSERT_TRUE(frames.ready());
  ui::PaletteState& palette = ui::palette_of(ui.palette_state);
  palette.shown = true;
  palette.open_position = 1;
  palette.show(ui::new_scheme_editor(fonts));
  // The page can be fetched as a scheme editor only once show has put it there, so the token is
  // chosen after that.
  ui::select_scheme_token(*palette.page<ui::SchemeEditor>(), 4);
  palette.scheme_base_open = true;
  const auto image = render("scheme_editor_frame.png");
  ASSERT_FALSE(image.empty());
  // Worked out from the same page, palette and window size as the frame, so that the square's
  // place matches the image.
  const ui::SchemeEditorLayout l = ui::scheme_editor_layout(*palette.page<ui::SchemeEditor>(), ui::palette_rect(palette, kOverlaysW, kOverlaysH));
  // The square runs from white at its top left and darkens downwards.
  const auto sum = [&](float x, float y) {
    // The channel sum runs from 0 for black to 765 for white, so more than 600 means a very light
    // pixel.
    const auto p = quorin::testing::pixel_at(image, kOverlaysW, x, y);
    return p[0] + p[1] + p[2];
  };
  EXPECT_GT(sum(l.square.x + 3, l.square.y + 3), 600);
  // Both points share the left column, so only the height differs. A corner of 740 would need the
  // lower point to be under 590.
  EXPECT_LT(sum(l.square.x + 3, l.square.y + 0.6F * l.square.height), sum(l.square.x + 3, l.square.y + 3) - 150);
}

}  // namespace
}  // namespace quorin::app
