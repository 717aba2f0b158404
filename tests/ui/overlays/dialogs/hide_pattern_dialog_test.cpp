/*
 * Checks which hide patterns are accepted and how the dialog shows a refused one. The plain
 * functions are tried on strings first; the fixture then builds an open dialog around a pattern,
 * paints it into an 800 × 600 frame and looks up colours and alphas at the rectangles the geometry
 * functions give. The same verdict thus has to show in three places: the field's outline, the
 * status line and the Hide button.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "gpu/color.h"

#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/hide_pattern_dialog.h"
#include "ui/overlays/dialogs/hide_pattern_dialog_paint.h"
#include "ui/overlays/dialogs/modal_geometry.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

// Two separate verdicts: a bar or a semicolon makes a pattern refused, while blanks alone or
// nothing at all is not refused and still cannot be submitted. Blanks around a real pattern do no
// harm, as "  *.tmp " shows.
TEST(HidePattern, RefusedCharactersAndSubmitting) {
  struct Case {
    const char* pattern;
    bool refused, can_submit;
  };
  const Case cases[] = {
      {"*.log", false, true}, {"  *.tmp ", false, true}, {"a|b", true, false},
      {"x;", true, false},    {"   ", false, false},      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hide_pattern_has_refused_chars(c.pattern), c.refused) << c.pattern;
    EXPECT_EQ(hide_pattern_can_submit(c.pattern), c.can_submit) << c.pattern;
  }
}

class HidePatternLook : public ::testing::Test {
 protected:
  text::FontContext fonts = text::testing::pinned_fonts();
  const store::ThemePalette& palette = store::theme_palette();

  HidePatternDialog dialog(std::string_view pattern) {
    const auto shape = [this](std::string_view s) { return text::shape_ui_label(fonts, s); };
    HidePatternDialog d;
    d.open = true;
    d.progress = 1;
    // Typed in through the editing function with the same fonts as the labels, so the field's text
    // is shaped as well as stored.
    text::insert_text(d.pattern, pattern, fonts);
    d.texts = HidePatternTexts{.title = shape("Hide by Pattern"),
                               .hint = shape("hint"),
                               .placeholder = shape("e.g. *.log"),
                               .scopes = {shape("This folder"), shape("Include subfolders")},
                               .ok = shape("Hide"),
                               .cancel = shape("Cancel"),
                               .ellipsis = shape("…"),
                               .folder_line = shape("In Documents"),
                               .status = shape("status")};
    return d;
  }

  gpu::FrameLayers paint(const HidePatternDialog& d) {
    gpu::FrameLayers frame(800, 600);
    draw_hide_pattern_dialog(d, OverlayCanvas{frame, 800, 600, palette, 14, 14});
    return frame;
  }

  // The colour of the 1-px outline band drawn around the field.
  gpu::Color field_outline(const gpu::FrameLayers& f, const Rect& field) {
    // Matched by origin, width and a stroke of 1, so that the field's fill is not taken for its
    // outline. Without a match the result is a default colour.
    for (const auto& r : f.layers[2].rects) {
      if (r.stroke == 1 && r.x == field.x && r.y == field.y && r.width == field.width) {
        return gpu::pack_rgba(r.r, r.g, r.b, r.a);
      }
    }
    return gpu::Color{};
  }

  // The alpha of the first glyph inside a rect.
  float glyph_alpha_in(const gpu::FrameLayers& f, const Rect& r) {
    // Returns −1 when the rectangle holds no glyph, a value no drawn alpha comes near, so a
    // missing label fails the check.
    for (const auto& g : f.layers[2].glyphs) {
      if (g.x >= r.x && g.x < r.x + r.width && g.y >= r.y && g.y < r.y + r.height) return g.a;
    }
    return -1;
  }
};

TEST_F(HidePatternLook, ABarTurnsFieldAndStatusRedAndDisablesHide) {
  const HidePatternDialog bad = dialog("*.log|x");
  // Both rectangles are reused for the dialogs painted further down: the three differ only in
  // their pattern, which does not move the field or the button.
  const Rect field = hide_pattern_field_rect(bad, 800, 600);
  const Rect ok = hide_pattern_ok_rect(bad, 800, 600);
  gpu::FrameLayers frame = paint(bad);
  EXPECT_EQ(field_outline(frame, field), palette[PaletteEntry::danger]);
  // The result line lies clear of the scope buttons above it.
  const Rect scope = hide_pattern_scope_rects(bad, 800, 600)[0];
  const float status_baseline = scope.y + scope.height + 8 + 12.96F;
  bool red_status = false;
  for (const auto& g : frame.layers[2].glyphs) {
    // Each glyph on the baseline overwrites the result, so the last one decides; with no glyph
    // there it stays false and the test fails.
    if (std::abs(g.y - status_baseline) < 1) red_status = gpu::pack_rgba(g.r, g.g, g.b, g.a) == palette[PaletteEntry::danger];
  }
  EXPECT_TRUE(red_status);
  EXPECT_NEAR(glyph_alpha_in(frame, ok), 0.45F, 0.01F);

  // Blanks keep the outline neutral but Hide stays disabled.
  const HidePatternDialog blank = dialog("   ");
  frame = paint(blank);
  EXPECT_EQ(field_outline(frame, field), gpu::scale_alpha(palette[PaletteEntry::border], 0.9F));
  EXPECT_NEAR(glyph_alpha_in(frame, ok), 0.45F, 0.01F);

  frame = paint(dialog("*.log"));
  EXPECT_NEAR(glyph_alpha_in(frame, ok), 1.0F, 0.01F);
}

TEST_F(HidePatternLook, GeometryFollowsTheBody) {
  const HidePatternDialog d = dialog("");
  const Rect body = modal_content_rect(modal_rect(800, 600, 0));
  const Rect field = hide_pattern_field_rect(d, 800, 600);
  EXPECT_EQ(field, (Rect{body.x, body.y + 34, body.width, 30}));
  const auto scopes = hide_pattern_scope_rects(d, 800, 600);
  // The scope buttons start 38 px below the 30-px field, are 28 px wider than their labels and
  // stand 6 px apart.
  EXPECT_EQ(scopes[0], (Rect{body.x, field.y + 68, text::text_width(d.texts->scopes[0]) + 28, 28}));
  EXPECT_FLOAT_EQ(scopes[1].x, scopes[0].x + scopes[0].width + 6);
  const Rect ok = hide_pattern_ok_rect(d, 800, 600);
  // The 96 is the minimum button width, which the short "Cancel" label gets; 8 px separate it from
  // Hide.
  EXPECT_FLOAT_EQ(hide_pattern_cancel_rect(d, 800, 600).x + 96 + 8, ok.x);
}

}  // namespace
}  // namespace quorin::ui
