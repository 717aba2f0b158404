/*
 * Paints the palette into draw lists and reads the result back as plain rectangles and glyphs. The
 * fixture opens the palette, runs one frame and prepares the paint; a test then changes the
 * palette's state, filters or prepares again where rows or shaped text depend on the change, and
 * draws at a chosen open progress. Some checks pick rectangles by their position in the list, so
 * they rely on the paint order. Others call the painter or a layout helper directly with small
 * inputs.
 */
#include "ui/overlays/palette/paint/palette_paint.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "gpu/color.h"
#include "store/themes/theme_palette.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/path_mode.h"
#include "ui/overlays/palette/update/update_slots.h"
#include "ui/overlays/palette/palette_window_fixture.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kPaletteW = 1280;
constexpr std::uint32_t kPaletteH = 800;

class PalettePaint : public testing::PaletteWindow {
 protected:
  // The palette must be open before the step, which passes in the window size with no time
  // elapsed. Preparation comes last, as it shapes text that drawing only reads.
  PalettePaint() {
    open_palette(palette(), fonts);
    step_palette_frame(palette(), fonts, {0, static_cast<float>(kPaletteW), static_cast<float>(kPaletteH)});
    prepare_palette_paint(palette(), fonts, 0);
  }

  // Sets the open progress directly instead of animating towards it, and the value stays set after
  // the call.
  gpu::DrawList draw(float progress, std::uint32_t w = kPaletteW, std::uint32_t h = kPaletteH) {
    palette().open_position = progress;
    gpu::DrawList list = gpu::new_draw_list({0, 0, w, h});
    const PalettePaintContext context{.palette = theme(), .icons = nullptr, .ellipsis = palette().values.ellipsis};
    draw_palette(palette(), list, w, h, context);
    return list;
  }

  static const store::ThemePalette& theme() { return store::theme_palette(); }
  static float alpha_of(const gpu::RectInstance& r) { return r.a; }
  // Searches rectangles only, not glyphs. The tolerance is below one 8-bit step (1/255 is about
  // 0.0039), so neighbouring colours stay apart. Alpha counts too, which is why callers draw fully
  // open: a half-open overlay would have scaled it.
  static bool has_colour(const gpu::DrawList& list, gpu::Color c) {
    const auto want = gpu::unpack_rgba(c);
    for (const gpu::RectInstance& r : list.rects) {
      if (std::abs(r.r - want[0]) < 1e-3F && std::abs(r.g - want[1]) < 1e-3F && std::abs(r.b - want[2]) < 1e-3F &&
          std::abs(r.a - want[3]) < 1e-3F) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(PalettePaint, ProgressDecidesWhetherAndHowOpaqueTheOverlayIs) {
  // 0.0005 counts as closed although it is above zero. NaN fails every ordered comparison, so it
  // has to fall on the closed side instead of slipping past a check for small values.
  for (const float closed : {0.0F, 0.0005F, std::numeric_limits<float>::quiet_NaN()}) {
    const gpu::DrawList list = draw(closed);
    EXPECT_TRUE(list.rects.empty() && list.glyphs.empty() && list.icons.empty()) << closed;
  }
  const gpu::DrawList full = draw(1.0F);
  const gpu::DrawList overshoot = draw(1.3F);
  ASSERT_FALSE(full.rects.empty());
  // Progress above 1 is held at 1, so 1.3 neither adds rectangles nor makes the backdrop darker.
  EXPECT_EQ(full.rects.size(), overshoot.rects.size());
  EXPECT_FLOAT_EQ(alpha_of(overshoot.rects[0]), alpha_of(full.rects[0]));
  EXPECT_NEAR(alpha_of(full.rects[0]), 0x8C / 255.0F, 1e-3F);  // the backdrop
  EXPECT_FALSE(full.glyphs.empty());
}

TEST_F(PalettePaint, HalfOpenPanelSitsSixPixelsHighAtHalfAlpha) {
  const Rect resting = palette_rect(palette(), kPaletteW, kPaletteH);
  const gpu::DrawList full = draw(1.0F);
  const gpu::DrawList half = draw(0.5F);
  // The loop below indexes both lists together, so their sizes have to agree first.
  ASSERT_EQ(full.rects.size(), half.rects.size());
  // The backdrop covers the window; then the panel's border and fill.
  EXPECT_FLOAT_EQ(half.rects[0].width, static_cast<float>(kPaletteW));
  EXPECT_FLOAT_EQ(full.rects[1].y, resting.y);
  EXPECT_FLOAT_EQ(half.rects[1].y, resting.y - 6);
  // The fill lies 1 px inside the border, so its top is at -6 + 1 = -5 from the resting panel.
  EXPECT_FLOAT_EQ(half.rects[2].y, resting.y - 5);
  for (std::size_t i = 0; i < full.rects.size(); ++i) {
    // Every rectangle fades by the same factor, the backdrop included; the tolerance is two 8-bit
    // steps.
    EXPECT_NEAR(half.rects[i].a, full.rects[i].a * 0.5F, 2.0F / 255) << i;
  }
  ASSERT_EQ(full.glyphs.size(), half.glyphs.size());
  for (std::size_t i = 0; i < full.glyphs.size(); ++i) {
    EXPECT_NEAR(half.glyphs[i].a, full.glyphs[i].a * 0.5F, 2.0F / 255) << i;
    EXPECT_FLOAT_EQ(half.glyphs[i].y, full.glyphs[i].y - 6) << i;
  }
}

TEST_F(PalettePaint, AChoicePopUpGrowsOpenOverTheFramesAfterItOpens) {
  palette().open_position = 1;
  open_choice_popup(palette().choice, 2, ChoiceContext::current(palette().window_size));
  const Rect list =
      choice_popup_rect(palette(), 2, kPaletteW, kPaletteH, palette_rect(palette(), kPaletteW, kPaletteH)).rect;
  // Draws the pop-up alone, so its border is the first rectangle. The call to at throws if nothing
  // was drawn.
  const auto popup_frame = [&] {
    gpu::DrawList dl = gpu::new_draw_list({0, 0, kPaletteW, kPaletteH});
    draw_palette_choice_popup(palette(), dl, kPaletteW, kPaletteH, 14);
    return dl.rects.at(0);  // the frame's border
  };
  const gpu::RectInstance opening = popup_frame();
  // The growth starts at 92% of the final width and keeps the right edge fixed, so the pop-up
  // widens to the left.
  EXPECT_FLOAT_EQ(opening.width, list.width * 0.92F);
  EXPECT_FLOAT_EQ(opening.x + opening.width, list.x + list.width);
  EXPECT_FLOAT_EQ(opening.a, 0);  // the contents fade in later

  const PaletteFrame frame{.dt = 0.016F, .window_width = kPaletteW, .window_height = kPaletteH};
  EXPECT_TRUE(step_palette_frame(palette(), fonts, frame));
  const float early = popup_frame().width;
  EXPECT_GT(early, opening.width);
  EXPECT_LT(early, list.width);
  // The step returns false once nothing is left to animate. The limit of 200 frames, 3.2 seconds
  // at 0.016 each, keeps a growth that never settles from hanging the test.
  for (int i = 0; i < 200 && step_palette_frame(palette(), fonts, frame); ++i) {
  }
  EXPECT_FLOAT_EQ(palette().choice.progress, 1);
  const gpu::RectInstance open = popup_frame();
  EXPECT_FLOAT_EQ(open.width, list.width);
  EXPECT_FLOAT_EQ(open.height, list.height);
  EXPECT_GT(open.a, 0);

  // Opening again, even another pop-up, starts the growth over.
  open_choice_popup(palette().choice, 3, ChoiceContext::current(palette().window_size));
  EXPECT_FLOAT_EQ(palette().choice.progress, 0);
}

TEST_F(PalettePaint, EmptyListsAndDegenerateWindowsDrawWithoutRows) {
  // A search without results says so.
  palette().query.text = "zzzzqqqq-no-such-setting";
  // New query text alone leaves the rows as they were; the filter has to run again.
  filter_palette(palette());
  ASSERT_EQ(list_row_count(palette()), 0U);
  const std::size_t empty_glyphs = palette().empty_text.glyphs.size();
  const gpu::DrawList searched = draw(1.0F);
  // This is only a lower bound, because the palette draws other text besides the message.
  EXPECT_GE(searched.glyphs.size(), empty_glyphs);
  // Path mode without rows shows no list at all.
  palette().query.text.clear();
  palette().path_mode = true;
  palette().path_rows.clear();
  palette().path_ranking.clear();
  ASSERT_EQ(list_row_count(palette()), 0U);
  const gpu::DrawList path = draw(1.0F);
  EXPECT_FALSE(path.rects.empty());  // backdrop and panel
  // These windows leave no room for a panel inside its 2 px margins, yet drawing must cope, even
  // at side 0.
  for (const std::uint32_t side : {0U, 1U, 3U}) {
    const gpu::DrawList tiny = draw(1.0F, side, side);
    EXPECT_FALSE(tiny.rects.empty()) << side;
  }
}

TEST_F(PalettePaint, SelectedRowUnderThePointerTakesTheStrongerFill) {
  const OverlayColors c = overlay_colors(theme());
  palette().flash = 0;
  palette().hovered = element(ElementKind::ListRow, palette().selected);
  EXPECT_TRUE(has_colour(draw(1.0F), c.selected_hover_fill));
  palette().hovered = SettingsElement{};
  const gpu::DrawList rest = draw(1.0F);
  EXPECT_TRUE(has_colour(rest, c.selected_fill));
  EXPECT_FALSE(has_colour(rest, c.selected_hover_fill));
  // The flash lies over the selected row only, fading with its value.
  const gpu::Color flash = gpu::scale_alpha(c.accent, 0.55F);
  EXPECT_FALSE(has_colour(rest, flash));
  palette().flash = 1.2F;
  EXPECT_TRUE(has_colour(draw(1.0F), flash));
  // A flash of 1.2 gives the full 0.55 alpha, so 0.6 gives half of it: 0.55 x 0.5 = 0.275.
  palette().flash = 0.6F;
  EXPECT_TRUE(has_colour(draw(1.0F), gpu::scale_alpha(c.accent, 0.55F * 0.5F)));
}

TEST_F(PalettePaint, TheRailShowsTheUpdateNoticeOnlyWhileAVersionIsKnown) {
  const std::size_t without = draw(1.0F).glyphs.size();
  EXPECT_FALSE(palette().update_hint.label);
  set_update_check_record(UpdateRecord{"9.9.9", "https://example.org/q.tar", std::nullopt});
  // The label is made during preparation, so each change of the record needs this call before a
  // draw can show it.
  prepare_palette_paint(palette(), fonts, 0);
  ASSERT_TRUE(palette().update_hint.label);
  EXPECT_EQ(palette().update_hint.label->text, "Update: v9.9.9");
  const gpu::DrawList with = draw(1.0F);
  ASSERT_TRUE(update_link_line(palette(), kPaletteW, kPaletteH, palette_rect(palette(), kPaletteW, kPaletteH).y));
  EXPECT_EQ(with.glyphs.size(), without + palette().update_hint.label->glyphs.size());
  // The record is kept outside the palette, so it is cleared here to keep it from the tests that
  // follow.
  set_update_check_record(std::nullopt);
  prepare_palette_paint(palette(), fonts, 0);
  EXPECT_FALSE(palette().update_hint.label);
}

TEST_F(PalettePaint, UiScaleButtonsFollowTheNearestPreset) {
  struct Case {
    float scale;
    bool minus;
    bool plus;
  };
  // 0.5 and 3.0 lie beyond the presets and count as the lowest and the highest one, so they lose
  // the minus and the plus button just as 0.75 and 2.0 do.
  const Case cases[] = {{1.12F, true, true}, {0.75F, false, true}, {0.5F, false, true},
                        {2.0F, true, false}, {3.0F, true, false}, {1.125F, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ui_scale_buttons_enabled(c.scale), std::pair(c.minus, c.plus)) << c.scale;
  }
}

TEST_F(PalettePaint, SegmentButtonsAreRightAlignedFirstLabelLeftmost) {
  const text::TextLayout a = text::shape_ui_label(fonts, "A");
  const text::TextLayout b = text::shape_ui_label(fonts, "Longer");
  const text::TextLayout* labels[] = {&a, &b, &a};
  // Placement runs from the right: the row ends at 100 + 400 = 500, and an inset of 10 gives 490.
  // Gaps are 6, a button is its text plus 20 wide, and its top is 50 + 8 = 58.
  const std::array<Rect, 3> r = segment_rects_3({100, 50, 400, 40}, labels);
  EXPECT_FLOAT_EQ(r[2].x + r[2].width, 490.0F);
  EXPECT_FLOAT_EQ(r[1].x + r[1].width + 6, r[2].x);
  EXPECT_FLOAT_EQ(r[0].x + r[0].width + 6, r[1].x);
  EXPECT_FLOAT_EQ(r[0].y, 58.0F);
  EXPECT_FLOAT_EQ(r[1].width, text::text_width(b) + 20);
}

TEST_F(PalettePaint, DotLinesUseBetween16And80Dots) {
  gpu::DrawList list = gpu::new_draw_list({0, 0, 100, 100});
  const PalettePainter p{list, overlay_colors(theme()), PaletteMetrics::current(), palette().values.ellipsis, 1};
  p.draw_dot_line(gpu::Color{0xFFFFFFFFu}, 0, 0, 1, 0, 2);
  EXPECT_EQ(list.rects.size(), 16U);
  // The painter appends to the list it was given, so the list is emptied to count each line by
  // itself.
  list.rects.clear();
  p.draw_dot_line(gpu::Color{0xFFFFFFFFu}, 0, 0, 500, 0, 2);
  EXPECT_EQ(list.rects.size(), 80U);
  list.rects.clear();
  // A line without length gives one dot, not the minimum of 16 stacked on the same spot.
  p.draw_dot_line(gpu::Color{0xFFFFFFFFu}, 3, 3, 3, 3, 2);
  EXPECT_EQ(list.rects.size(), 1U);
}

TEST_F(PalettePaint, PeerChipsLineUpTheirChipsLeftOfTheRightEdge) {
  gpu::DrawList list = gpu::new_draw_list({0, 0, 800, 100});
  const PalettePainter p{list, overlay_colors(theme()), PaletteMetrics::current(), palette().values.ellipsis, 1};
  const PeerChips peer = peer_chips(text::shape_ui_label(fonts, "Vim"),
                                    {text::shape_ui_label(fonts, "g"), text::shape_ui_label(fonts, "g")}, {22, 30});
  // Here 700 is the right edge, 10 the row's top and 40 its height. The last chip ends at that
  // edge, and the hover fill reaches 4 px further left than the chips' block.
  p.draw_peer_chips(peer, true, 700, 10, 40);
  ASSERT_EQ(list.rects.size(), 3U);  // the hover fill, then one outline per chip
  const Rect block = peer_chips_rect(peer, 700, 10, 40);
  EXPECT_FLOAT_EQ(list.rects[0].x, block.x - 4);
  EXPECT_FLOAT_EQ(list.rects[2].x + list.rects[2].width, 700.0F);
  EXPECT_FLOAT_EQ(list.rects[1].y, 20.0F);
}

TEST_F(PalettePaint, OverlayColoursNameThemeEntries) {
  const OverlayColors c = overlay_colors(theme());
  EXPECT_EQ(c.hover_fill, theme()[store::PaletteEntry::accent_wash]);
  EXPECT_EQ(c.panel_bg, theme()[store::PaletteEntry::bg_float]);
  EXPECT_EQ(c.close_hover_fill.a(), 0xCC);
  EXPECT_EQ(c.icon_plain, gpu::Color{0xFFFFFFFFu});
  EXPECT_EQ(c.warning.a(), 0xFF);
}

}  // namespace
}  // namespace quorin::ui
