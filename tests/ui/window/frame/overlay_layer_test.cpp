/*
 * Draws the overlay layer into an 800 by 600 frame and checks paint order, clipping and who owns
 * the tooltip. Tests first put state into `ui`, or pass hooks that record when they run, then call
 * draw() and read rects, clips and segments from layer 2. A dialog or menu has to be opened, given
 * its shaped texts and set to a visible fade or open_anim before it is drawn. The label hover
 * state lives outside the fixture, so it is cleared around each test.
 */
#include "ui/window/frame/overlay_layer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kW = 800, kH = 600;

class OverlayLayer : public ::testing::Test {
 protected:
  void SetUp() override { label_hover_state() = {}; }
  void TearDown() override { label_hover_state() = {}; }

  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui;

  // Each call starts from an empty frame, so the counts and indexes a test reads belong to that
  // one draw.
  gpu::FrameLayers draw(const OverlayHooks& hooks = {}) {
    gpu::FrameLayers frame(kW, kH);
    draw_overlay_layer(ui, frame, kW, kH, 14,
                       OverlayContext{.palette = store::theme_palette(), .ui_font_size = 14, .draw_icon = {},
                                      .hooks = hooks});
    return frame;
  }

  // No animation runs here to raise the fade, so it is set to fully shown by hand after opening
  // and shaping.
  void open_confirm() {
    open_confirm_dialog(ui, ConfirmKind::delete_permanently, "Permanently delete these 2 items?", "", nullptr);
    shape_confirm_dialog(ui.confirm_dialog, fonts);
    ui.confirm_dialog.fade = 1;
  }
};

TEST_F(OverlayLayer, PiecesRunInTheirOrderAndTheClipEndsBalanced) {
  std::vector<std::string> ran;
  OverlayHooks hooks;
  // The palette leaves a clip of its own behind; every piece after it
  // starts from the whole surface all the same.
  const auto hook = [&ran](std::string name, bool leave_clip) {
    return [&ran, name, leave_clip](const UiState&, const OverlayCanvas& c) {
      ran.push_back(name);
      const gpu::ClipRect& clip = c.list().clips.back();
      // A piece that starts inside a leftover clip gets " clipped" added to its name, which makes
      // the final comparison of names fail.
      if (clip.width != kW || clip.height != kH) ran.back() += " clipped";
      gpu::push_clip_rect(c.layers, kOverlayLayer, 10, 10, 20, 20);
      if (!leave_clip) gpu::pop_clip(c.layers, kOverlayLayer);
    };
  };
  hooks.palette = hook("palette", true);
  hooks.scheme_editor = hook("scheme", false);
  hooks.icon_size_popover = hook("icon size", false);
  hooks.drop_confirm_menu = [&](const UiState&, const OverlayCanvas& c) {
    // One entry is the base clip alone; the clip the palette left behind would make it two.
    ran.push_back(c.list().clips.size() == 1 ? "drop" : "drop unbalanced");
  };
  hooks.bookmarks_popup = [&](const UiState&, const OverlayCanvas&) { ran.push_back("bookmarks"); };
  hooks.item_rename_editor = [&](const UiState&, const OverlayCanvas& c) {
    // The rename editor is expected to run inside one clip on top of the base, hence two entries.
    ran.push_back(c.list().clips.size() == 2 ? "rename editor" : "rename editor unclipped");
  };
  const gpu::FrameLayers frame = draw(hooks);
  EXPECT_EQ(ran, (std::vector<std::string>{"palette", "scheme", "icon size", "drop", "bookmarks", "rename editor"}));
  EXPECT_EQ(frame.layers[2].clips.size(), 1u);
}

TEST_F(OverlayLayer, TheContextMenuCoversTheConfirmDialog) {
  open_confirm();
  std::vector<MenuItem> items;
  items.push_back(new_plain_item(fonts, "Copy"));
  items.push_back(new_plain_item(fonts, "Paste"));
  show_menu(ui.context_menu, std::move(items), 300, 250);
  ui.context_menu.texts = shape_context_menu_texts(fonts);
  ui.context_menu.open_anim = 1;
  const gpu::FrameLayers frame = draw();
  const auto& rects = frame.layers[2].rects;
  const Rect dialog = confirm_dialog_rect(ui.confirm_dialog, kW, kH);
  const MenuPanel menu = layout_menu_panels(ui.context_menu, kW, kH).front();
  // rects.size() means "not found yet"; the ASSERT_LT checks below stop the test if either panel
  // was never drawn.
  std::size_t dialog_at = rects.size(), menu_at = rects.size();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    // A panel is recognised by its x and width, and just the first match is kept, as later rects
    // may share both.
    if (rects[i].x == dialog.x && rects[i].width == dialog.width && dialog_at == rects.size()) dialog_at = i;
    if (rects[i].x == menu.x && rects[i].width == menu.width && menu_at == rects.size()) menu_at = i;
  }
  ASSERT_LT(dialog_at, rects.size());
  ASSERT_LT(menu_at, rects.size());
  EXPECT_LT(dialog_at, menu_at);
  // Each sits in its own clip segment, so the menu's glyphs too are drawn
  // after everything of the dialog.
  EXPECT_GE(frame.layers[2].segments.size(), 2u);
}

TEST_F(OverlayLayer, OnlyAShownPieceTakesTheTooltip) {
  open_confirm();
  const Rect dialog = confirm_dialog_rect(ui.confirm_dialog, kW, kH);
  LabelHoverState& hover = label_hover_state();
  hover.tracking = true;
  hover.pointer_inside = true;
  hover.pointer_x = dialog.x + 5;
  hover.pointer_y = dialog.y + dialog.height - 5;
  // A tooltip record left by something under the dialog: it must survive when the dialog paints
  // nothing and go when the dialog is painted under the pointer.
  const TruncatedLabelHover beneath{"beneath", 1, 0, 0, 0, 0};

  ui.confirm_dialog.open = false;
  // A closed dialog is still painted while it fades out: at 0.5 it shows, at 0.001 it counts as
  // gone and adds no rects.
  ui.confirm_dialog.fade = 0.001F;
  hover.record = beneath;
  EXPECT_TRUE(draw().layers[2].rects.empty());
  EXPECT_TRUE(hover.record);

  ui.confirm_dialog.fade = 0.5F;
  hover.record = beneath;
  EXPECT_FALSE(draw().layers[2].rects.empty());
  EXPECT_FALSE(hover.record);
}

}  // namespace
}  // namespace quorin::ui
