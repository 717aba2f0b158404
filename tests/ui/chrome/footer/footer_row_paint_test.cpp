/*
 * Checks the colours and places of the footer row's toggles, input boxes and rename bar. Some
 * tests compare a returned look or layout directly; others let a draw function fill a list of
 * rectangles and then read it by index. The order of drawing is therefore part of what is tested:
 * a face or base comes first and its marks follow. Expected colours are looked up in the current
 * theme palette, so the tests name palette entries and not colour values.
 */
#include "ui/chrome/footer/footer_row_paint.h"

#include <gtest/gtest.h>

#include "gpu/color.h"
#include "ui/chrome/footer/rename_bar_layout.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

// Packs the four channels of a drawn rectangle into one gpu::Color, so that it can be compared
// directly with a palette entry.
gpu::Color color_of(const gpu::RectInstance& r) { return gpu::pack_rgba(r.r, r.g, r.b, r.a); }

// A toggle is on when mode equals index + 1, so mode 0 leaves both off. Hover counts for the
// toggle with the same index, and an empty face means that the label stands without a background.
TEST(FooterRow, MatchToggles) {
  const store::ThemePalette& p = store::theme_palette();
  struct Case {
    std::uint8_t mode, index;
    std::optional<std::uint8_t> hovered;
    std::optional<PaletteEntry> face;
    PaletteEntry label;
  };
  const Case cases[] = {
      {1, 0, std::nullopt, PaletteEntry::accent_tint, PaletteEntry::text},  // wildcards on
      {1, 1, std::nullopt, std::nullopt, PaletteEntry::text_dim},          // ".*" off, not hovered
      {1, 1, 1, PaletteEntry::accent_wash, PaletteEntry::text},            // ".*" hovered
      {1, 0, 0, PaletteEntry::accent_tint, PaletteEntry::text},            // on wins over hover
      {0, 0, std::nullopt, std::nullopt, PaletteEntry::text_dim},          // plain: no faces
      {0, 1, std::nullopt, std::nullopt, PaletteEntry::text_dim},
      {0, 1, 0, std::nullopt, PaletteEntry::text_dim},                     // the other one hovered
      {2, 1, std::nullopt, PaletteEntry::accent_tint, PaletteEntry::text},
  };
  for (const Case& c : cases) {
    const ToggleLook look = match_toggle_look(p, c.mode, c.index, c.hovered);
    SCOPED_TRACE(::testing::Message() << int(c.mode) << " " << int(c.index));
    EXPECT_EQ(look.face.has_value(), c.face.has_value());
    // EXPECT_EQ does not stop the test, so this guard keeps a mismatch from reading an empty
    // optional.
    if (c.face && look.face) {
      EXPECT_EQ(*look.face, p[*c.face]);
    }
    EXPECT_EQ(look.label, p[c.label]);
  }
}

TEST(FooterRow, MatchTogglesSitAtTheBoxEnd) {
  const store::ThemePalette& p = store::theme_palette();
  gpu::DrawList list = gpu::new_draw_list(gpu::ClipRect{0, 0, 800, 600});
  draw_match_mode_toggles(list, p, {}, 2, 0, Rect{8, 100, 200, 24});
  ASSERT_EQ(list.rects.size(), 2u);  // the hovered "*" and the on ".*"
  // The box ends at 208, which puts the toggles at 162 and 184, 22 px apart. Rectangles follow the
  // index order, so the hovered toggle 0 comes before toggle 1, which mode 2 turns on.
  EXPECT_FLOAT_EQ(list.rects[0].x, 8 + 200 - 46);
  EXPECT_FLOAT_EQ(list.rects[1].x, 8 + 200 - 24);
  EXPECT_FLOAT_EQ(list.rects[1].y, 102);
  EXPECT_EQ(color_of(list.rects[0]), p[PaletteEntry::accent_wash]);
  EXPECT_EQ(color_of(list.rects[1]), p[PaletteEntry::accent_tint]);
}

// Hover wins over the on state here, the reverse of the match toggles: a hovered toggle has the
// wash whether it is on or off.
TEST(FooterRow, VisibilityToggleFacesAndSlash) {
  const store::ThemePalette& p = store::theme_palette();
  struct Case {
    bool on, hovered;
    PaletteEntry face;
    std::size_t rects;  // face, two glyph parts, and a two-stroke slash when off
  };
  const Case cases[] = {
      {true, false, PaletteEntry::accent, 3},
      {false, false, PaletteEntry::bg_chrome, 5},
      {false, true, PaletteEntry::accent_wash, 5},
      {true, true, PaletteEntry::accent_wash, 3},
  };
  for (const Case& c : cases) {
    gpu::DrawList list = gpu::new_draw_list(gpu::ClipRect{0, 0, 800, 600});
    draw_visibility_toggle(list, p, c.on, c.hovered, 0, nullptr, Rect{10, 10, 26, 22}, 14);
    // The count must hold before the slash is read at indexes 3 and 4.
    ASSERT_EQ(list.rects.size(), c.rects);
    EXPECT_EQ(color_of(list.rects[0]), p[c.face]);
    if (!c.on) {
      // The wide stroke cuts the glyph in the face colour, the thin one
      // draws the slash in the glyph colour.
      EXPECT_EQ(color_of(list.rects[3]), p[c.face]);
      EXPECT_EQ(color_of(list.rects[4]), p[PaletteEntry::text_2]);
    }
  }
}

// The base is always bg_chrome, and the state shows in a second rectangle, which is absent at
// rest. An error wins over focus and hover, so the third case expects danger although all three
// flags are set.
TEST(FooterRow, InputBoxOutlines) {
  const store::ThemePalette& p = store::theme_palette();
  struct Case {
    bool focused, hovered, error;
    std::optional<PaletteEntry> second;
  };
  const Case cases[] = {
      {false, false, false, std::nullopt},
      {true, false, false, PaletteEntry::accent},
      {true, true, true, PaletteEntry::danger},
      {false, true, false, PaletteEntry::accent_wash},
  };
  for (const Case& c : cases) {
    std::vector<gpu::RectInstance> rects;
    draw_input_box_opaque(rects, p, c.focused, c.hovered, c.error, Rect{0, 0, 100, 22}, 5);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(color_of(rects[0]), p[PaletteEntry::bg_chrome]);
    // Comparing both sides catches a missing second rectangle as well as a surplus one, and it
    // guards the read of rects[1].
    ASSERT_EQ(rects.size() > 1, c.second.has_value());
    if (c.second) {
      EXPECT_EQ(color_of(rects[1]), p[*c.second]);
    }
  }
}

TEST(FooterRow, RenameBarLayout) {
  // 600 x 400 pane, 28-px footer fully shown, 100-px status.
  const RenameBarLayout l = rename_bar_layout(600, 400, 28, 1, 100);
  // The bar stands 30 px high on the footer: 400 - 28 - 30 = 342. From the right, the status
  // starts at 466 - 10 - 100 = 356 and the fields end 10 px before it at 346. Taking off the 14 px
  // margin and the 24 px gap leaves 308 for two fields, and each loses 12 px of its width to
  // padding around the text.
  EXPECT_FLOAT_EQ(l.top, 342);
  EXPECT_FLOAT_EQ(l.second_button.x, 532);
  EXPECT_FLOAT_EQ(l.first_button.x, 466);
  EXPECT_FLOAT_EQ(l.status_x, 356);
  EXPECT_FLOAT_EQ(l.pattern_box.width, 154);  // (346 - 38) / 2
  EXPECT_FLOAT_EQ(l.replacement_box.x, 14 + 154 + 24);
  EXPECT_FLOAT_EQ(l.text_width, 142);
  // A narrow pane keeps 24-px fields and the status at 8.
  const RenameBarLayout n = rename_bar_layout(150, 400, 28, 2, 100);
  // An unclamped reveal of 2 would lift the bar by 56 px, to 314.
  EXPECT_FLOAT_EQ(n.top, 342);  // the reveal is clamped
  EXPECT_FLOAT_EQ(n.status_x, 8);
  EXPECT_FLOAT_EQ(n.pattern_box.width, 24);
  EXPECT_FLOAT_EQ(n.text_width, 12);
}

// One session is changed step by step, and each flag is put back before the next is tried, so
// every refusal has a single cause.
TEST(FooterRow, RenameApplyNeedsAValidChange) {
  BatchRenameSession s;
  s.has_changes = true;
  EXPECT_TRUE(rename_apply_enabled(s));
  s.pattern_error = true;
  EXPECT_FALSE(rename_apply_enabled(s));
  s.pattern_error = false;
  s.blocked = true;
  EXPECT_FALSE(rename_apply_enabled(s));
  s.blocked = false;
  s.has_changes = false;
  EXPECT_FALSE(rename_apply_enabled(s));
}

}  // namespace
}  // namespace quorin::ui
