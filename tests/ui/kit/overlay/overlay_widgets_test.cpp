/*
 * Checks what the shared overlay widgets add to a draw list: the modal panel, the dialog button
 * and the scrollbar. The widgets only append rectangles and glyphs, so each test draws into a
 * fresh list and reads back colours, positions and corner radii. Expected colours come from the
 * current theme palette, which keeps the checks independent of its actual values.
 */
#include "ui/kit/overlay/overlay_widgets.h"

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

// Rectangles store their colour as separate channels; packing them again allows an exact
// comparison with palette colours.
gpu::Color rect_color(const gpu::RectInstance& r) { return gpu::pack_rgba(r.r, r.g, r.b, r.a); }

TEST(OverlayWidgets, ModalPanelLeavesAOnePixelRing) {
  const store::ThemePalette& p = store::theme_palette();
  std::vector<gpu::RectInstance> rects;
  draw_modal_panel(rects, p, Rect{10, 20, 100, 50}, 1);
  // The ring isn't an outline but what the second rectangle leaves uncovered of the first, so
  // their order matters.
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rect_color(rects[0]), p[PaletteEntry::border]);
  EXPECT_FLOAT_EQ(rects[0].radius, 8);
  EXPECT_EQ(rect_color(rects[1]), p[PaletteEntry::bg_float]);
  EXPECT_FLOAT_EQ(rects[1].x, 11);
  EXPECT_FLOAT_EQ(rects[1].width, 98);
  // One less than the outer 8, matching the 1-px inset, so the ring keeps its width round the
  // corners.
  EXPECT_FLOAT_EQ(rects[1].radius, 7);
}

TEST(OverlayWidgets, DialogButtonFillsAndLabels) {
  const store::ThemePalette& p = store::theme_palette();
  text::FontContext fonts = text::testing::pinned_fonts();
  const text::TextLayout label = text::shape_ui_label(fonts, "Go");
  struct Case {
    bool primary, focused, enabled;
    std::optional<gpu::Color> fill;
    PaletteEntry text;
    float label_alpha;
  };
  // An opacity below 1 shows that it multiplies into both the fill and the label.
  const float a = 0.8F;
  // Focus raises a primary fill from 82 % to full strength, and gives a secondary button its only
  // fill. Disabling cancels both effects: a focused, disabled primary button has 0.82 × 0.8 ×
  // 0.45, about 0.295 of the tint's alpha.
  const Case cases[] = {
      {false, false, true, std::nullopt, PaletteEntry::text_2, a},
      {false, true, true, gpu::scale_alpha(p[PaletteEntry::accent_wash], a), PaletteEntry::text_2, a},
      {true, true, true, gpu::scale_alpha(p[PaletteEntry::accent_tint], a), PaletteEntry::on_accent_text, a},
      {true, false, true, gpu::scale_alpha(p[PaletteEntry::accent_tint], 0.82F * a), PaletteEntry::on_accent_text, a},
      // Disabled: 45 % labels, even when focused.
      {false, true, false, std::nullopt, PaletteEntry::text_2, 0.45F * a},
      {true, true, false, gpu::scale_alpha(p[PaletteEntry::accent_tint], 0.82F * a * 0.45F),
       PaletteEntry::on_accent_text, 0.45F * a},
  };
  for (const Case& c : cases) {
    gpu::DrawList list = gpu::new_draw_list(gpu::ClipRect{0, 0, 400, 300});
    draw_dialog_button(list, p, Rect{10, 10, 100, 30}, label, c.primary, c.focused, a, c.enabled, 14);
    const std::string name = std::to_string(c.primary) + std::to_string(c.focused) + std::to_string(c.enabled);
    // A button without a fill must add no rectangle at all, not a transparent one. The ASSERT also
    // guards the access to rects[0] below.
    ASSERT_EQ(list.rects.size(), c.fill ? 1u : 0u) << name;
    if (c.fill) {
      EXPECT_EQ(rect_color(list.rects[0]), *c.fill) << name;
    }
    ASSERT_FALSE(list.glyphs.empty());
    const auto& g = list.glyphs.front();
    EXPECT_EQ(gpu::pack_rgba(g.r, g.g, g.b, g.a), gpu::scale_alpha(p[c.text], c.label_alpha)) << name;
    // The text sits 68 % of the way down the button: 10 + 20.4 = 30.4, give or take a pixel.
    EXPECT_NEAR(g.y, 10 + 0.68F * 30, 1) << name;
  }
}

TEST(OverlayWidgets, ScrollbarsAreCapsulesEitherWay) {
  std::vector<gpu::RectInstance> rects;
  draw_scrollbar(rects, Rect{0, 0, 6, 253}, gpu::Color{0xFF000000u}, Rect{0, 10, 6, 40}, gpu::Color{0xFFFFFFFFu}, 1, 1);
  draw_scrollbar(rects, Rect{0, 0, 253, 6}, gpu::Color{0xFF000000u}, Rect{10, 0, 40, 6}, gpu::Color{0xFFFFFFFFu}, 1, 1);
  // The radius is half the shorter side, 6 / 2 = 3, whichever way the bar runs. Taking it from the
  // width alone would fail for the horizontal bar.
  for (const auto& r : rects) EXPECT_FLOAT_EQ(r.radius, 3);
}

}  // namespace
}  // namespace quorin::ui
