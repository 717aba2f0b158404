/*
 * Draws the archive password dialog into an 800 × 600 frame and reads the glyphs back to check
 * which message stands where and in which colour. Each test takes an opened dialog from
 * `dialog()`, changes the fields it is about, paints it and counts glyphs by baseline, colour or
 * rectangle. Expected positions come from the same geometry functions the dialog offers, so text
 * and rectangles are checked against one layout. The hover state is shared by the process and not
 * owned by the dialog, so the fixture clears it around each test.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "gpu/color.h"

#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/overlays/dialogs/archive_password_dialog_paint.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/kit/paint/label_hover.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

class ArchivePasswordLook : public ::testing::Test {
 protected:
  // `label_hover_state()` returns a reference to one shared object; a pointer position left there
  // by another test would still be in force while this one paints.
  void SetUp() override { label_hover_state() = {}; }
  void TearDown() override { label_hover_state() = {}; }

  text::FontContext fonts = text::testing::pinned_fonts();
  const store::ThemePalette& palette = store::theme_palette();

  // Opened with an empty password, so the field has its placeholder to show. `appear` is 1 because
  // the colour checks compare whole packed colours, alpha included, and a half-faded label would
  // not match.
  ArchivePasswordDialog dialog() {
    const auto shape = [this](std::string_view s) { return text::shape_ui_label(fonts, s); };
    ArchivePasswordDialog d;
    d.open = true;
    d.appear = 1;
    d.texts = ArchivePasswordTexts{.title = shape("Enter Password"),
                                   .prompt = shape("This archive is encrypted — enter password"),
                                   .wrong = shape("Wrong password — try again"),
                                   .verifying = shape("Verifying…"),
                                   .note = shape("kept for this run only"),
                                   .placeholder = shape("Type password, then Enter"),
                                   .ok = shape("Extract"),
                                   .cancel = shape("Cancel"),
                                   .ellipsis = shape("…"),
                                   .archive_name = shape("secret.zip")};
    return d;
  }

  gpu::FrameLayers paint(const ArchivePasswordDialog& d) {
    gpu::FrameLayers frame(800, 600);
    draw_archive_password_dialog(d, OverlayCanvas{frame, 800, 600, palette, 14, 14});
    return frame;
  }

  // Counts the glyphs within 1 px of a baseline that have exactly this colour. Comparing the count
  // with the size of the shaped label shows that the label was drawn in full: a shortened one
  // would give fewer, one drawn twice more.
  std::size_t glyphs_on(const gpu::FrameLayers& f, float baseline, gpu::Color color) {
    std::size_t n = 0;
    for (const auto& g : f.layers[2].glyphs) n += std::abs(g.y - baseline) < 1 && gpu::pack_rgba(g.r, g.g, g.b, g.a) == color;
    return n;
  }
};

TEST_F(ArchivePasswordLook, AWrongPasswordShowsTheErrorInPlaceOfTheNote) {
  ArchivePasswordDialog d = dialog();
  const Rect body = modal_content_rect(modal_rect(800, 600, 0));
  const Rect field = archive_password_field_rect(d, 800, 600);
  EXPECT_EQ(field, (Rect{body.x, body.y + 56, body.width, 30}));
  // The message line starts 8 px below the 30-px field, and its baseline lies 12.96 px further
  // down. Note and error share this baseline, so the colour tells them apart.
  const float below = field.y + 30 + 8 + 12.96F;
  gpu::FrameLayers frame = paint(d);
  EXPECT_EQ(glyphs_on(frame, below, palette[PaletteEntry::text_dim]), d.texts->note.glyphs.size());
  d.wrong = true;
  frame = paint(d);
  EXPECT_EQ(glyphs_on(frame, below, palette[PaletteEntry::danger]), d.texts->wrong.glyphs.size());
  // Extract is the primary button at the right; Cancel 8 px to its left.
  const Rect ok = archive_password_ok_rect(d, 800, 600);
  EXPECT_FLOAT_EQ(archive_password_cancel_rect(d, 800, 600).x + archive_password_cancel_rect(d, 800, 600).width + 8,
                  ok.x);
}

// While a PDF's password is tried the prompt line says so, in the error
// colour after a wrong one, and the note stands under the field.
TEST_F(ArchivePasswordLook, VerifyingTakesThePromptsPlace) {
  // Here `wrong` colours the prompt line but does not replace the note, unlike in the state
  // without `verifying`. Both lines are therefore checked in the same frame.
  ArchivePasswordDialog d = dialog();
  const float prompt = modal_content_rect(modal_rect(800, 600, 0)).y + 15.84F;
  const float below = archive_password_field_rect(d, 800, 600).y + 30 + 8 + 12.96F;
  d.verifying = true;
  EXPECT_EQ(glyphs_on(paint(d), prompt, palette[PaletteEntry::text_2]), d.texts->verifying.glyphs.size());
  d.wrong = true;
  const gpu::FrameLayers frame = paint(d);
  EXPECT_EQ(glyphs_on(frame, prompt, palette[PaletteEntry::danger]), d.texts->verifying.glyphs.size());
  EXPECT_EQ(glyphs_on(frame, below, palette[PaletteEntry::text_dim]), d.texts->note.glyphs.size());
}

TEST_F(ArchivePasswordLook, TheFieldNeverFeedsTheTooltip) {
  ArchivePasswordDialog d = dialog();
  const Rect field = archive_password_field_rect(d, 800, 600);
  // With no password typed the field draws this placeholder, and 200 letters are far too wide for
  // it. With the pointer placed over the field, this is the case in which a shortened label could
  // be recorded for the tooltip. `tracking` must still be on after the paint.
  d.texts->placeholder = text::shape_ui_label(fonts, std::string(200, 'x'));
  LabelHoverState& hover = label_hover_state();
  hover.tracking = true;
  hover.pointer_inside = true;
  hover.pointer_x = field.x + 20;
  hover.pointer_y = field.y + 12;
  paint(d);
  EXPECT_FALSE(hover.record);
  EXPECT_TRUE(hover.tracking);
}

// The typed password is drawn as one bullet per character, multi-byte ones
// too, and nothing of it stays in memory once the prompt closes.
TEST_F(ArchivePasswordLook, ThePasswordShowsAsBulletsAndIsWipedOnClose) {
  const text::TextLayout bullet = text::shape_ui_label(fonts, "\xE2\x80\xA2");
  ASSERT_EQ(bullet.glyphs.size(), 1u);
  struct Case {
    std::string_view typed;
    std::size_t characters;
  };
  // The cases differ in bytes per character: 7 bytes for 7 characters, then 1 + 2 + 2 = 5 bytes
  // for 3, then 3 + 4 = 7 bytes for 2. Counting bytes would pass the first and fail the others.
  for (const Case c : {Case{"hunter2", 7}, Case{"p\xC3\xA4\xC3\x9F", 3}, Case{"\xE5\xAF\x86\xF0\x9F\x94\x91", 2}}) {
    ArchivePasswordDialog d = dialog();
    ASSERT_TRUE(d.password.secret);
    text::insert_text(d.password, c.typed, fonts);
    const Rect field = archive_password_field_rect(d, 800, 600);
    const gpu::FrameLayers frame = paint(d);
    std::size_t shown = 0;
    for (const auto& g : frame.layers[2].glyphs) {
      // Title, prompt and buttons share the layer, so only glyphs whose origin lies in the field
      // count; its left and top edges belong to it, the right and bottom ones do not.
      if (g.x < field.x || g.x >= field.x + field.width || g.y < field.y || g.y >= field.y + field.height) continue;
      ++shown;
      EXPECT_EQ(g.glyph_id, bullet.glyphs[0].glyph_id) << c.typed;
    }
    EXPECT_EQ(shown, c.characters) << c.typed;

    const char* bytes = d.password.text.data();
    // Taken before the close, which empties the text and with it the size. The wipe is checked
    // over bytes, not characters, so the second case expects 5 zeros.
    const std::size_t used = d.password.text.size();
    close_archive_password_dialog(d);
    EXPECT_FALSE(d.open);
    EXPECT_TRUE(d.password.text.empty());
    EXPECT_TRUE(d.password.secret);
    EXPECT_EQ(std::string(bytes, used), std::string(used, '\0')) << c.typed;
  }
}

}  // namespace
}  // namespace quorin::ui
