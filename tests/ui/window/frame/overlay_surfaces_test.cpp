/*
 * Checks the stacking of floating pieces in the finished output of paint_frame, and the tooltip
 * rule on draw_confirm_dialog alone. The first test reads one flat list of rects plus segments
 * that are index ranges into it, so what covers what follows from the indexes. The second builds
 * an OverlayCanvas by hand and looks at kOverlayLayer before and after the dialog becomes visible.
 * All texts of the window are shaped in SetUp, ahead of any painting.
 */
#include "ui/window/frame/frame_list.h"

#include <vector>

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"
#include "ui/overlays/dialogs/confirm_dialog_paint.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/frame/window_texts.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kSurfaceW = 800, kSurfaceH = 600;

class OverlaySurfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hover state is shared beyond this fixture, so a record from an earlier test must not
    // reach this one.
    label_hover_state() = {};
    shape_all_ui_texts(ui, fonts);
  }
  void TearDown() override { label_hover_state() = {}; }

  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui;
  PaneLayout layout;  // no panes: only what floats above them

  gpu::FrameDrawData paint() {
    return paint_frame({.ui = ui, .fonts = fonts, .layout = layout, .width = kSurfaceW, .height = kSurfaceH});
  }

  void open_confirm() {
    open_confirm_dialog(ui, ConfirmKind::delete_permanently, "Permanently delete these 2 items?", "", nullptr);
    shape_confirm_dialog(ui.confirm_dialog, fonts);
    // Set by hand, since no animation step runs between opening and painting.
    ui.confirm_dialog.fade = 1;
  }
};

// Finds the segment that holds a rect index. The ranges are half open: with [0, 4) and [4, 9),
// rect 4 belongs to segment 1. When no range holds it, the result is segments.size().
std::size_t segment_of(const gpu::FrameDrawData& data, std::size_t rect) {
  for (std::size_t i = 0; i < data.segments.size(); ++i) {
    if (rect >= data.segments[i].rects_start && rect < data.segments[i].rects_end) return i;
  }
  return data.segments.size();
}

TEST_F(OverlaySurfaces, TheContextMenuCoversTheConfirmDialog) {
  open_confirm();
  std::vector<MenuItem> items;
  items.push_back(new_plain_item(fonts, "Copy"));
  items.push_back(new_plain_item(fonts, "Paste"));
  show_menu(ui.context_menu, std::move(items), 300, 250);
  ui.context_menu.texts = shape_context_menu_texts(fonts);
  ui.context_menu.open_anim = 1;
  const gpu::FrameDrawData data = paint();
  const auto& rects = data.rects;
  const Rect dialog = confirm_dialog_rect(ui.confirm_dialog, kSurfaceW, kSurfaceH);
  const MenuPanel menu = layout_menu_panels(ui.context_menu, kSurfaceW, kSurfaceH).front();
  // Both start at rects.size(), meaning "not found", and keep the first rect whose x and width
  // match the panel.
  std::size_t dialog_at = rects.size(), menu_at = rects.size();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (rects[i].x == dialog.x && rects[i].width == dialog.width && dialog_at == rects.size()) dialog_at = i;
    if (rects[i].x == menu.x && rects[i].width == menu.width && menu_at == rects.size()) menu_at = i;
  }
  ASSERT_LT(dialog_at, rects.size());
  ASSERT_LT(menu_at, rects.size());
  EXPECT_LT(dialog_at, menu_at);
  // Each sits in its own clip segment, so the menu's glyphs too are drawn
  // after everything of the dialog.
  EXPECT_LT(segment_of(data, dialog_at), segment_of(data, menu_at));
}

TEST_F(OverlaySurfaces, OnlyAShownDialogTakesTheTooltip) {
  open_confirm();
  const Rect dialog = confirm_dialog_rect(ui.confirm_dialog, kSurfaceW, kSurfaceH);
  LabelHoverState& hover = label_hover_state();
  hover.tracking = true;
  hover.pointer_inside = true;
  // The pointer sits 5 in from the dialog's left and bottom edges, so it is over the dialog
  // whenever that is painted.
  hover.pointer_x = dialog.x + 5;
  hover.pointer_y = dialog.y + dialog.height - 5;
  const TruncatedLabelHover beneath{"beneath", 1, 0, 0, 0, 0};
  // Paints the dialog without the rest of the frame, so a change to hover.record can come only
  // from draw_confirm_dialog. A new frame per call keeps the rects of one draw out of the next.
  const auto draw = [&] {
    gpu::FrameLayers frame(kSurfaceW, kSurfaceH);
    draw_confirm_dialog(ui.confirm_dialog, OverlayCanvas{.layers = frame,
                                                         .width = static_cast<float>(kSurfaceW),
                                                         .height = static_cast<float>(kSurfaceH),
                                                         .palette = store::theme_palette(),
                                                         .pixel_size = 14,
                                                         .ui_font_size = 14});
    return frame;
  };

  ui.confirm_dialog.open = false;
  // Closed and almost faded out: nothing is painted, so the record from beneath has to stay.
  ui.confirm_dialog.fade = 0.001F;
  hover.record = beneath;
  EXPECT_TRUE(draw().layers[kOverlayLayer].rects.empty());
  EXPECT_TRUE(hover.record);

  // Still closed, but half visible: the dialog is painted and covers what lies beneath, so the
  // record is dropped.
  ui.confirm_dialog.fade = 0.5F;
  hover.record = beneath;
  EXPECT_FALSE(draw().layers[kOverlayLayer].rects.empty());
  EXPECT_FALSE(hover.record);
}

}  // namespace
}  // namespace quorin::ui
