/*
 * Checks which rows of the text context menu light up under the pointer and where a check mark
 * appears, by counting rectangles instead of comparing pixels. The fixture builds an open menu,
 * draws it into fresh layers with the pointer on a chosen row, and hands back the overlay layer's
 * rectangles.
 */
#include "ui/overlays/menus/small_menu_paint.h"

#include <algorithm>
#include <cstddef>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "text/pinned_fonts.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kWindowW = 800, kWindowH = 600;

class TextMenuPaint : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  const store::ThemePalette& palette = store::theme_palette();

  // At (100, 100) the panel fits in the window unshifted, which the fixed pointer coordinates in
  // the first test rely on.
  TextMenu menu(bool cells, bool selection) {
    SmallMenuLists lists = text_menu_items(fonts);
    TextMenu m;
    m.open = true;
    m.anim = 1;
    m.anchor_x = 100;
    m.anchor_y = 100;
    m.items = std::move(lists.first);
    m.second_items = std::move(lists.second);
    m.shows_second = cells;
    m.has_selection = selection;
    return m;
  }

  // The rects drawn with the pointer in the middle of row `row`.
  std::vector<gpu::RectInstance> paint(const TextMenu& m, std::int32_t row, bool wrap) {
    gpu::FrameLayers layers(800, 600);
    const OverlayCanvas canvas{.layers = layers, .width = kWindowW, .height = kWindowH, .palette = palette};
    const Rect r = text_context_menu_rect(m, kWindowW, kWindowH);
    // 28 is the row pitch and 14 half of it: row 1 puts the pointer 28 + 14 = 42 px below the top
    // margin.
    draw_text_context_menu(m, canvas, r.x + 40, r.y + kSmallMenuTopMargin + 28.0F * static_cast<float>(row) + 14,
                           wrap);
    return layers.layers[kOverlayLayer].rects;
  }

  std::size_t washes(const std::vector<gpu::RectInstance>& rects) {
    // The probe goes through rect_instance so that its channels have the stored form and can be
    // compared exactly; its size plays no part.
    const gpu::RectInstance probe = gpu::rect_instance(palette[PaletteRole::accent_wash], 0, 0, 1, 1, 0);
    return static_cast<std::size_t>(
        std::count_if(rects.begin(), rects.end(), [&](const gpu::RectInstance& r) {
          return r.r == probe.r && r.g == probe.g && r.b == probe.b && r.a == probe.a && r.height == 26;
        }));
  }
};

TEST_F(TextMenuPaint, CopyLightsOnlyWithASelection) {
  struct Case {
    const char* name;
    bool cells, selection;
    std::int32_t row;
    std::size_t lit;
  };
  const Case cases[] = {
      {"no selection: Copy stays dim", false, false, 0, 0},
      {"no selection: Select All lights", false, false, 1, 1},
      {"a selection: Copy lights", false, true, 0, 1},
      {"a cell: its one row always lights", true, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(washes(paint(menu(c.cells, c.selection), c.row, false)), c.lit);
    // The same point as the painted one, from fixed numbers: row 1 is at y = 114 + 28 + 4 = 146.
    // Lighting and activation have to agree, so a dim Copy must give no active row.
    EXPECT_EQ(text_menu_active_row(menu(c.cells, c.selection), kWindowW, kWindowH, 140,
                                   114 + 28.0F * static_cast<float>(c.row) + 4)
                  .has_value(),
              c.lit == 1);
  }
}

TEST_F(TextMenuPaint, WordWrapCarriesACheckMarkWhileOn) {
  const TextMenu m = menu(false, false);
  // Both paints hover row 1, so the surplus rectangles come from the check mark and not from the
  // wash.
  EXPECT_GT(paint(m, 1, true).size(), paint(m, 1, false).size());
  // The cell list has no such row.
  const TextMenu cells = menu(true, false);
  EXPECT_EQ(paint(cells, 0, true).size(), paint(cells, 0, false).size());
}

}  // namespace
}  // namespace quorin::ui
