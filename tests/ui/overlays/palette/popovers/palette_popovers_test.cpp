/*
 * Checks where the palette's pop-overs and sub-page rows are placed, partly through pure layout
 * functions and partly by painting. The painting tests put a page into the state, draw it into
 * fresh frame layers and search the overlay layer's rectangles for expected positions and sizes.
 * The remaining tests pass numbers straight to a function and compare the result. Theme tokens and
 * settings live in a global store, so the fixture resets them around each of its tests.
 */
#include "ui/overlays/palette/popovers/palette_popovers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/settings/settings_reset.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_tokens.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/catalogue/entry_description_wrap.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"
#include "ui/overlays/palette/pages/visibility/visibility_page.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kPopoverW = 1000, kPopoverH = 800;

// Positions are sums of floats, so they are compared with a tolerance of 0.01 px.
bool close_to(float a, float b) { return std::abs(a - b) < 0.01F; }

class PalettePopovers : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so saved holds the theme tokens as they were
  // before the reset. The destructor stores them again and then resets once more.
  PalettePopovers() { store::reset_all_settings_for_tests(); }
  ~PalettePopovers() override {
    store::set_custom_theme_tokens(saved);
    store::reset_all_settings_for_tests();
  }

  // Each call draws into new layers, so the result holds just the current state's rectangles and
  // can be compared before and after a change.
  std::vector<gpu::RectInstance> paint() {
    gpu::FrameLayers layers(kPopoverW, kPopoverH);
    draw_palette_popovers(state, OverlayCanvas{.layers = layers, .width = kPopoverW, .height = kPopoverH, .palette = store::theme_palette()});
    return layers.layers[kOverlayLayer].rects;
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  store::ThemeTokens saved = store::custom_theme_tokens();
  PaletteState state;
};

TEST_F(PalettePopovers, PureRedPutsTheMarkersAtTheSquaresTopRightAndTheStripsTop) {
  store::ThemeTokens tokens = saved;
  tokens.accent = base::Color::from_bytes(0xFF, 0, 0, 0xFF);
  // The tokens go into the store before the editor is made, because the editor gets its colours
  // from there. Pure red gives hue 0 with saturation and value both 1.
  store::set_custom_theme_tokens(tokens);
  SchemeEditor editor = new_scheme_editor(fonts);
  select_scheme_token(editor, 4);  // Accent
  EXPECT_FLOAT_EQ(editor.saturation, 1);
  EXPECT_FLOAT_EQ(editor.value, 1);
  state.show(editor);
  state.open_position = 1;
  const auto rects = paint();
  const SchemeEditorLayout l = scheme_editor_layout(editor, palette_rect(state, kPopoverW, kPopoverH));
  const Rect& sq = l.square;
  const auto at = [&](float x, float y, float w, float h) {
    return std::any_of(rects.begin(), rects.end(), [&](const gpu::RectInstance& r) {
      return close_to(r.x, x) && close_to(r.y, y) && close_to(r.width, w) && close_to(r.height, h);
    });
  };
  // The marker is 8 × 8 and centred on the corner, so it starts 4 px left of the right edge and 4
  // px above the top.
  EXPECT_TRUE(at(sq.x + sq.width - 4, sq.y - 4, 8, 8));
  // Hue 0 is the top of the strip. The marker is 3 px high, hence 1.5 px above that edge, and
  // reaches 2 px past the 16-px strip on both sides.
  EXPECT_TRUE(at(l.hue_strip.x - 2, l.hue_strip.y - 1.5F, 20, 3));
  // 18 × 18 overlapping cells for the square, 30 bands for the strip.
  const float cell = sq.width / 18 + 0.6F;
  const float band = l.hue_strip.height / 30 + 0.6F;
  // Cells are recognised by size alone, so another rectangle of the same size would upset the
  // count. 18 × 18 = 324.
  EXPECT_EQ(std::count_if(rects.begin(), rects.end(),
                          [&](const gpu::RectInstance& r) { return close_to(r.width, cell) && close_to(r.height, cell); }),
            324);
  EXPECT_EQ(std::count_if(rects.begin(), rects.end(),
                          [&](const gpu::RectInstance& r) { return close_to(r.width, 16) && close_to(r.height, band); }),
            30);
}

TEST(IconSizePopover, StaysInsideTheWindowAndFlipsBelowWithoutRoom) {
  const IconSizeSlider slider{.row_top = 400, .row_height = 40, .track_x = 300, .track_width = 200};
  struct Case {
    const char* name;
    IconSizeSlider slider;
    std::uint8_t level;
    std::uint16_t pixels;
    float window_h;
    Rect box;
    float icon;
  };
  // The knob is at 300 + 200 × level / 4, so level 2 gives 400, and a 100-px box centred there
  // starts at 350. The box is the icon plus 36 wide and plus 66 high: 64 gives 100 × 130. Above
  // the row it ends 10 px over it: 400 - 10 - 130 = 260. In a 300-px window 8 px stay free at top
  // and bottom, which leaves 300 - 16 - 66 = 218 for the icon.
  const Case cases[] = {
      {"above the row, centred on the knob", slider, 2, 64, 800, {350, 260, 100, 130}, 64},
      {"a 300-px window previews at most 218 px", {.row_top = 100, .row_height = 40, .track_x = 300, .track_width = 200},
       4, 512, 300, {373, 8, 254, 284}, 218},
      {"less than the box + 18 above: below the row", {.row_top = 100, .row_height = 40, .track_x = 300, .track_width = 200},
       0, 64, 800, {250, 150, 100, 130}, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IconSizePopover pop = icon_size_popover(c.slider, c.level, 5, 40, c.pixels, 1000, c.window_h);
    EXPECT_EQ(pop.box, c.box);
    EXPECT_FLOAT_EQ(pop.icon, c.icon);
  }
}

// Theme numbers and rows are in different orders, so the number cannot serve as the row: theme 1
// is in row 3. No value means that no row is marked.
TEST(SchemeResetList, MarksTheActiveBuiltInThemeOnly) {
  EXPECT_EQ(scheme_reset_current_row(0), 0U);  // Dark 1 first
  EXPECT_EQ(scheme_reset_current_row(1), 3U);  // Light 1 after Dark 2 and Gray
  EXPECT_EQ(scheme_reset_current_row(4), 4U);
  EXPECT_EQ(scheme_reset_current_row(5), std::nullopt);  // a custom theme
}

TEST_F(PalettePopovers, TheScopePickerFollowsItsRuleRowOnScreen) {
  state.open_position = 1;
  VisibilityPage page;
  page.list.rows = {SubpageRow{.kind = 0, .height = 40}, SubpageRow{.kind = 4, .height = 44},
                    SubpageRow{.kind = 4, .height = 44}};
  // An index into all rows, not into the shown ones, so it stays the same while the list scrolls.
  page.scope_picker_row = 1;
  state.show(page);
  const Rect panel = palette_rect(state, kPopoverW, kPopoverH);
  const auto box_drawn = [&] {
    // subpage_row_rect counts from the first shown row, so the list index 1 is made relative to
    // it. The box is expected 14 px in from the row's left edge and 2 px under its bottom.
    const std::optional<Rect> row = subpage_row_rect(state.page<VisibilityPage>()->list,
                                                     1 - state.page<VisibilityPage>()->list.first_visible, panel);
    const auto rects = paint();
    return row && std::any_of(rects.begin(), rects.end(), [&](const gpu::RectInstance& r) {
             return close_to(r.x, row->x + 14) && close_to(r.y, row->y + row->height + 2) && close_to(r.width, 210);
           });
  };
  EXPECT_TRUE(box_drawn());
  state.page<VisibilityPage>()->list.first_visible = 2;  // scrolled out
  EXPECT_TRUE(paint().empty());
  // Scrolling is undone first, so that the changed kind alone can be what stops the drawing.
  state.page<VisibilityPage>()->list.first_visible = 0;
  state.page<VisibilityPage>()->list.rows[1].kind = 5;  // no rule row
  EXPECT_TRUE(paint().empty());
}

TEST(SubpageCards, RowsGroupByKindOnEachPage) {
  struct Case {
    const char* name;
    std::optional<std::uint8_t> (*group)(const SubpageRow&);
    SubpageRow row;
    std::optional<std::uint8_t> want;
  };
  // The numbers are groups within one page, so the same kind can mean something else on another
  // page. A heading belongs to no group and gives no value.
  const Case cases[] = {
      {"visibility mode", visibility_row_group, {.kind = 1}, 0},
      {"visibility rule", visibility_row_group, {.kind = 5}, 1},
      {"visibility storage", visibility_row_group, {.kind = 9}, 2},
      {"visibility heading", visibility_row_group, {.kind = 3}, std::nullopt},
      {"plug-in", plugins_row_group, {.kind = 6}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.group(c.row), c.want) << c.name;
}

TEST(SubpageCards, RowRectsStackFromTheFirstShownRowAndACutBandIsSquare) {
  SubpageRows list{.rows = {SubpageRow{.height = 40}, SubpageRow{.height = 30}, SubpageRow{.height = 50}},
                   .first_visible = 1,
                   .input_strip = 38};
  const Rect panel{100, 50, 600, 500};
  // The first shown row is rows[1], 30 px high. Its top is 50 for the panel, 38 for the input
  // strip and a further 60, which makes 148; the next row follows at 148 + 30 = 178. Width is 600
  // less 14 px on each side. Index 2 would be rows[3], past the end, so it has no rectangle.
  EXPECT_EQ(subpage_row_rect(list, 0, panel), (Rect{114, 148, 572, 30}));
  EXPECT_EQ(subpage_row_rect(list, 1, panel), (Rect{114, 178, 572, 50}));
  EXPECT_EQ(subpage_row_rect(list, 2, panel), std::nullopt);
  std::vector<gpu::RectInstance> rects;
  draw_card_cut_band(rects, 10, 20, 100, base::Color::from_bytes(1, 2, 3, 255), base::Color::from_bytes(4, 5, 6, 255));
  ASSERT_EQ(rects.size(), 3U);
  EXPECT_TRUE(close_to(rects[0].height, 10) && close_to(rects[0].radius, 0));
  // The last rectangle is a 1-px line at the right edge: 20 + 100 - 1 = 119.
  EXPECT_TRUE(close_to(rects[2].x, 119) && close_to(rects[2].width, 1));
}

TEST(EntryDescriptionWrap, WrapsAtTheRoomItsRowLeaves) {
  PaletteEntry plain;
  plain.kind = static_cast<std::uint8_t>(SettingsEntryKind::toggle);
  EXPECT_EQ(entry_description_wrap(500, 0, plain), std::nullopt);  // no description
  plain.description = text::TextLayout{};
  plain.description->text = "Shows hidden files";
  PaletteEntry dependent = plain;
  dependent.kind = static_cast<std::uint8_t>(SettingsEntryKind::dependent);
  const auto wrap = entry_description_wrap(500, 7, plain);
  ASSERT_TRUE(wrap);
  EXPECT_EQ(wrap->entry, 7U);
  // The row keeps 68 px for itself: 500 - 68 = 432. A dependent entry loses 14 more, which gives
  // 418. For a width of 100 only 32 would be left, so the minimum of 60 applies.
  EXPECT_FLOAT_EQ(wrap->width, 432);
  EXPECT_EQ(wrap->text, "Shows hidden files");
  EXPECT_FLOAT_EQ(entry_description_wrap(500, 0, dependent)->width, 418);
  EXPECT_FLOAT_EQ(entry_description_wrap(100, 0, plain)->width, 60);  // never narrower
}

}  // namespace
}  // namespace quorin::ui
