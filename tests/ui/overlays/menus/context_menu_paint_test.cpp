/*
 * Paints hand-built menus into frame layers and checks the rects and glyphs that come out. Tests
 * take the five-item menu from menu(), change a few fields, draw it and compare the result with
 * positions from layout_menu_panels or with counts measured from the icons and shaped labels. The
 * arithmetic rests on rows of 26 px, separators of 9 px, labels starting 26 px inside the panel
 * and a baseline 0.7 of the row down. Settings and the label hover state are shared by the whole
 * process, so they are reset around each test.
 */
#include "ui/overlays/menus/context_menu_paint.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_nav.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

constexpr float kMenuW = 800, kMenuH = 600;

class MenuPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings and hover state outlive a fixture, so a test must not start with what an earlier
    // one left behind.
    store::reset_all_settings_for_tests();
    label_hover_state() = {};
  }
  void TearDown() override {
    // Reset again afterwards, so that a changed setting, such as menu_accel turned off in the
    // search row test, does not reach tests of other fixtures.
    store::reset_all_settings_for_tests();
    label_hover_state() = {};
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  const store::ThemePalette& palette = store::theme_palette();
  MenuIconDrawer no_icons;

  // Open (bold), separator, Sorted (checked), More ▸ [Child], Gone (disabled).
  ContextMenu menu() {
    // Tests address these items by index: Open is 0, the separator 1, Sorted 2, More 3 and Gone 4.
    // Inserting an item shifts the numbers and the row offsets used throughout.
    std::vector<MenuItem> items;
    items.push_back(new_submenu_item(fonts, "Open", "open", true));
    items.push_back(menu_separator());
    items.push_back(new_view_option_item(fonts, "Sorted", true, 0, 0));
    items.push_back(new_plain_item(fonts, "More"));
    // back() is More only at this point, so the child list has to be set before Gone is appended.
    items.back().submenu = std::vector<MenuItem>{new_plain_item(fonts, "Child")};
    items.push_back(new_disabled_item(fonts, "Gone"));
    ContextMenu m;
    m.texts = shape_context_menu_texts(fonts);
    // Setting the items also clears the open path, scroll and highlight, so tests set those fields
    // on the returned menu.
    set_menu_items(m, std::move(items));
    // Without a search row or title the panel's list begins right at the top, which keeps the
    // expected offsets short.
    m.no_search_row = true;
    m.open = true;
    // Fully opened, so no fade alters the colours and alphas that are compared.
    m.open_anim = 1;
    m.anchor_x = 40;
    m.anchor_y = 40;
    return m;
  }

  gpu::FrameLayers paint(const ContextMenu& m) {
    // Each call paints into a new frame, so counts from two paints never add up.
    gpu::FrameLayers frame(static_cast<std::uint32_t>(kMenuW), static_cast<std::uint32_t>(kMenuH));
    draw_context_menu(m, OverlayCanvas{frame, kMenuW, kMenuH, palette, 14, 14}, no_icons);
    return frame;
  }

  std::size_t icon_rects(VectorIcon icon) {
    // Draws the icon alone into a scratch list and counts its rects, so the expected totals follow
    // the icon's shape instead of a fixed number.
    gpu::DrawList scratch = gpu::new_draw_list(gpu::ClipRect{0, 0, 800, 600});
    draw_vector_icon(scratch, static_cast<std::uint8_t>(icon), gpu::Color{}, 100, 100, 14);
    return scratch.rects.size();
  }

  static std::size_t glyphs(std::initializer_list<const text::TextLayout*> layouts) {
    // Adds up the glyphs of shaped labels. Callers pass &*label, so each optional must hold a
    // layout.
    std::size_t n = 0;
    for (const text::TextLayout* l : layouts) n += l->glyphs.size();
    return n;
  }

  // The glyph placed exactly at (x, baseline), if any.
  static const gpu::GlyphInstance* glyph_at(const gpu::DrawList& list, float x, float baseline) {
    // The tight x tolerance picks out a single glyph, while y may differ by almost 2 px. The match
    // points into the list, so the frame must outlive the result. Since g.x includes the glyph's
    // own offset in its layout, callers add glyphs.front().x.
    for (const auto& g : list.glyphs) {
      if (std::abs(g.x - x) < 0.01F && std::abs(g.y - baseline) < 2) return &g;
    }
    return nullptr;
  }

  // The glyph instances on a baseline from x on.
  static std::vector<gpu::GlyphInstance> glyphs_at(const gpu::DrawList& list, float x, float baseline) {
    // There is no limit on the right: anything further along the same baseline is returned too,
    // such as a shortcut text. Callers therefore look at front() for a label's first glyph or
    // choose a row with nothing else on it.
    std::vector<gpu::GlyphInstance> out;
    for (const auto& g : list.glyphs) {
      if (std::abs(g.y - baseline) < 2 && g.x >= x - 1) out.push_back(g);
    }
    return out;
  }
};

TEST_F(MenuPaint, RootPanelRowsMarksAndLabels) {
  ContextMenu m = menu();
  m.highlight = std::vector<std::size_t>{0};
  const gpu::FrameLayers frame = paint(m);
  const gpu::DrawList& list = frame.layers[2];
  // Border and fill, the highlight, the separator line, the check mark and
  // the submenu arrow.
  EXPECT_EQ(list.rects.size(), 2 + 1 + 1 + icon_rects(VectorIcon::Check) + icon_rects(VectorIcon::ChevronRight));
  EXPECT_EQ(list.glyphs.size(), glyphs({&*m.items[0].label, &*m.items[2].label, &*m.items[3].label,
                                        &*m.items[4].label}));
  // The whole menu belongs to layer 2; the other layers must stay empty.
  for (std::size_t layer : {0u, 1u, 3u}) {
    EXPECT_TRUE(frame.layers[layer].rects.empty() && frame.layers[layer].glyphs.empty()) << layer;
  }
  // The highlight is the accent wash; the disabled row's label the
  // secondary text and a regular one the on-accent text, all on the baseline
  // 0.7 of the row down.
  const MenuPanel root = layout_menu_panels(m, 800, 600).front();
  const float top = root.rows_top();
  // Rects 0 and 1 are the panel's border and fill, so the highlight, drawn before the row
  // contents, is rect 2.
  EXPECT_EQ(gpu::pack_rgba(list.rects[2].r, list.rects[2].g, list.rects[2].b, list.rects[2].a),
            palette[PaletteEntry::accent_wash]);
  // The rows above Gone are Open, the separator, Sorted and More: 26 + 9 + 26 + 26 puts its top 87
  // px below the list top.
  const float gone_top = top + 26 + 9 + 26 + 26;
  const auto gone = glyphs_at(list, root.x + 26, gone_top + 0.7F * 26);
  ASSERT_FALSE(gone.empty());
  const auto text2 = gpu::unpack_rgba(palette[PaletteEntry::text_2]);
  EXPECT_FLOAT_EQ(gone.back().r, text2[0]);
  // Sorted starts at 26 + 9 = 35 px, so its baseline is at 35 + 18.2 = 53.2 px below the list top.
  const auto sorted = glyphs_at(list, root.x + 26, top + 26 + 9 + 0.7F * 26);
  ASSERT_FALSE(sorted.empty());
  EXPECT_FLOAT_EQ(sorted.front().r, gpu::unpack_rgba(palette[PaletteEntry::on_accent_text])[0]);
}

TEST_F(MenuPaint, OpenSubmenuAddsAPanelAndMarksItsParent) {
  ContextMenu m = menu();
  // No highlight is set, so the single highlight rect counted below comes from More being on the
  // open path.
  m.open_path = {3};
  const gpu::FrameLayers frame = paint(m);
  const gpu::DrawList& list = frame.layers[2];
  // Two panels; the parent row is highlighted as on the open path.
  EXPECT_EQ(list.rects.size(), 4 + 1 + 1 + icon_rects(VectorIcon::Check) + icon_rects(VectorIcon::ChevronRight));
  EXPECT_EQ(list.glyphs.size(), glyphs({&*m.items[0].label, &*m.items[2].label, &*m.items[3].label,
                                        &*m.items[4].label, &*(*m.items[3].submenu)[0].label}));
}

TEST_F(MenuPaint, NotesForLoadingEmptyAndNoMatches) {
  ContextMenu loading = menu();
  // The items are still in the menu, but loading takes precedence: just the panel's two rects and
  // the note are drawn.
  loading.loading = true;
  gpu::FrameLayers frame = paint(loading);
  EXPECT_EQ(frame.layers[2].rects.size(), 2u);
  EXPECT_EQ(frame.layers[2].glyphs.size(), loading.texts.loading->glyphs.size());
  // Under the title and the search row, at x + 26 on the list top + 18.2.
  loading.no_search_row = false;
  loading.title = text::shape_ui_label(fonts, "Title");
  frame = paint(loading);
  const MenuPanel root = layout_menu_panels(loading, 800, 600).front();
  // The title's 30 px, the search row's 22 and the 4 px before the list put the note's baseline at
  // 56 + 18.2 = 74.2 px below the panel's top. Counting on that baseline keeps the title and
  // search texts out.
  EXPECT_EQ(glyphs_at(frame.layers[2], root.x + 26, root.y + 30 + 22 + 4 + 18.2F).size(),
            loading.texts.loading->glyphs.size());

  ContextMenu empty_sub = menu();
  // A child list that is present but empty still gets its panel when it is on the open path, with
  // the empty note in place of rows.
  empty_sub.items[3].submenu = std::vector<MenuItem>{};
  empty_sub.open_path = {3};
  frame = paint(empty_sub);
  EXPECT_EQ(frame.layers[2].glyphs.size(),
            glyphs({&*empty_sub.items[0].label, &*empty_sub.items[2].label, &*empty_sub.items[3].label,
                    &*empty_sub.items[4].label, &*empty_sub.texts.empty}));

  ContextMenu no_match = menu();
  // The items remain; it is the empty visible list together with a search text that brings up the
  // no-match note.
  no_match.visible.clear();
  no_match.search.text = "zzz";
  frame = paint(no_match);
  EXPECT_EQ(frame.layers[2].glyphs.size(), no_match.texts.no_match->glyphs.size());
}

TEST_F(MenuPaint, SearchRowShowsTheHintWhileAcceleratorsAreOn) {
  ContextMenu m = menu();
  m.no_search_row = false;
  m.texts.search_hint = text::shape_ui_label(fonts, "Press / to search");
  m.items.resize(1);
  // Rebuilds visible for the single remaining item; the old list would still hold indexes 1 to 4,
  // which no longer exist.
  set_menu_items(m, std::move(m.items));
  gpu::FrameLayers frame = paint(m);
  // Panel, search field, caret and the line under it; the hint and the label.
  EXPECT_EQ(frame.layers[2].rects.size(), 5u);
  EXPECT_EQ(frame.layers[2].glyphs.size(), glyphs({&*m.texts.search_hint, &*m.items[0].label}));
  // With accelerators off, typing needs no key first, so the placeholder takes the hint's place.
  store::menu_accel.set(false);
  frame = paint(m);
  EXPECT_EQ(frame.layers[2].glyphs.size(), glyphs({&*m.texts.search_placeholder, &*m.items[0].label}));
}

TEST_F(MenuPaint, ClosingMenuFadesOutThenDrawsNothing) {
  ContextMenu m = menu();
  // A closed menu is still painted while open_anim is above nearly zero, which gives the fade-out.
  m.open = false;
  m.open_anim = 0.5F;
  gpu::FrameLayers frame = paint(m);
  // The frame at 0.5, the contents at (0.5 − 0.35) / 0.65.
  EXPECT_NEAR(frame.layers[2].rects[0].a, gpu::unpack_rgba(palette[PaletteEntry::border])[3] * 0.5F, 0.01F);
  ASSERT_FALSE(frame.layers[2].glyphs.empty());
  // (0.5 − 0.35) / 0.65 is about 0.23: the contents fade faster than the frame, which is still at
  // 0.5.
  EXPECT_NEAR(frame.layers[2].glyphs[0].a, 0.23F, 0.01F);
  // A tiny remainder already counts as gone; the value need not reach zero.
  m.open_anim = 0.001F;
  frame = paint(m);
  EXPECT_TRUE(frame.layers[2].rects.empty() && frame.layers[2].glyphs.empty());
}

TEST_F(MenuPaint, HidingRowsShrinkAndFade) {
  ContextMenu m = menu();
  // Half hidden, the row is 26 × 0.5 = 13 px high and its baseline sits at 0.7 × 13 = 9.1 px. Its
  // label has the alpha of contents at 0.5, about 0.23.
  m.items[2].hide_progress = 0.5F;
  EXPECT_FLOAT_EQ(menu_row_height(m.items[2]), 13.0F);
  const MenuPanel root = layout_menu_panels(m, 800, 600).front();
  const gpu::FrameLayers frame = paint(m);
  const float row_top = root.rows_top() + 26 + 9;
  const auto sorted = glyphs_at(frame.layers[2], root.x + 26, row_top + 0.7F * 13);
  ASSERT_FALSE(sorted.empty());
  EXPECT_NEAR(sorted.front().a, 0.23F, 0.01F);
  // The row after it moved up by half a row.
  EXPECT_FALSE(glyphs_at(frame.layers[2], root.x + 26, row_top + 13 + 0.7F * 26).empty());

  // At 1 the item takes no height and its label is not drawn, though it is still in items and
  // visible.
  m.items[2].hide_progress = 1;
  EXPECT_FLOAT_EQ(menu_row_height(m.items[2]), 0.0F);
  EXPECT_EQ(paint(m).layers[2].glyphs.size(),
            glyphs({&*m.items[0].label, &*m.items[3].label, &*m.items[4].label}));
}

TEST_F(MenuPaint, AcceleratorsAndShortcutTextsTakeTheirRoom) {
  ContextMenu m = menu();
  // Set before the layout is made, since both texts count towards the room a row needs.
  m.items[2].accel_label = text::shape_ui_label(fonts, "S");
  m.items[2].detail = text::shape_ui_label(fonts, "Ctrl+S");
  const MenuPanel root = layout_menu_panels(m, 800, 600).front();
  gpu::FrameLayers frame = paint(m);
  const float baseline = root.rows_top() + 26 + 9 + 0.7F * 26;
  // The letter centred in the 14-px slot from x + w − 40, at full strength
  // until the search key is pressed; the shortcut ends 24 px before that
  // slot's end.
  const float letter_x = root.x + root.width - 40 + (14 - text::text_width(*m.items[2].accel_label)) / 2 +
                         m.items[2].accel_label->glyphs.front().x;
  const float text2_alpha = gpu::unpack_rgba(palette[PaletteEntry::text_2])[3];
  const gpu::GlyphInstance* letter = glyph_at(frame.layers[2], letter_x, baseline);
  ASSERT_NE(letter, nullptr);
  EXPECT_NEAR(letter->a, text2_alpha, 0.01F);
  // Painted into a frame of its own, because letter points into the frame it was found in and the
  // first one is still needed for the shortcut check.
  m.search_mode = true;
  const gpu::FrameLayers searching = paint(m);
  letter = glyph_at(searching.layers[2], letter_x, baseline);
  ASSERT_NE(letter, nullptr);
  EXPECT_NEAR(letter->a, text2_alpha * 0.3F, 0.01F);
  // The accelerator slot ends 26 px from the right edge, so the shortcut's right end is 26 + 24 =
  // 50 px from it.
  const float shortcut_x = root.x + root.width - 26 - 24 - text::text_width(*m.items[2].detail);
  EXPECT_NE(glyph_at(frame.layers[2], shortcut_x + m.items[2].detail->glyphs.front().x, baseline), nullptr);
}

TEST_F(MenuPaint, ALabelWiderThanItsRoomOffersItsTextOnlyOverTheRoom) {
  ContextMenu m = menu();
  // Eighty of a wide letter, to make the label exceed the room its row can give it.
  const std::string long_text(80, 'w');
  m.items[2] = new_plain_item(fonts, long_text);
  m.items[2].detail = text::shape_ui_label(fonts, "Ctrl+S");
  const MenuPanel root = layout_menu_panels(m, 800, 600).front();
  const float top = root.rows_top() + 26 + 9;
  LabelHoverState& hover = label_hover_state();
  hover.tracking = true;
  hover.pointer_inside = true;
  // 40 px in is past the label's start at 26 px, and 10 px down is inside the row, so the pointer
  // is over the label.
  hover.pointer_x = root.x + 40;
  hover.pointer_y = top + 10;
  paint(m);
  ASSERT_TRUE(hover.record);
  EXPECT_EQ(hover.record->text, long_text);
  EXPECT_EQ(hover.record->label_id, label_hover_id(long_text));
  EXPECT_FLOAT_EQ(hover.record->x, root.x + 26);
  EXPECT_FLOAT_EQ(hover.record->top, top);
  // The room runs from 26 px inside the left edge to 26 px inside the right one, less the shortcut
  // text and a 10-px gap before it.
  EXPECT_FLOAT_EQ(hover.record->width,
                  root.x + root.width - 26 - (text::text_width(*m.items[2].detail) + 10) - (root.x + 26));
  // Over the shortcut text there is no tooltip; the panel hides what lies
  // beneath it.
  hover.record = TruncatedLabelHover{"beneath", 1, 0, 0, 0, 0};
  hover.pointer_x = root.x + root.width - 30;
  paint(m);
  EXPECT_FALSE(hover.record);
}

TEST_F(MenuPaint, WaitingSystemItemsDimAndSpinAfterTheThreshold) {
  ContextMenu m = menu();
  m.items[2].system_link = 0;
  // Spinners are told from other rects by a positive arc_half.
  const auto arcs = [](const gpu::FrameLayers& f) {
    return std::count_if(f.layers[2].rects.begin(), f.layers[2].rects.end(),
                         [](const gpu::RectInstance& r) { return r.arc_half > 0; });
  };
  // The threshold is 0.25 and reaching it is enough: nothing spins at 0.2, one arc appears at
  // 0.25.
  m.wait_clock = 0.2F;
  EXPECT_EQ(arcs(paint(m)), 0);
  m.wait_clock = 0.25F;
  EXPECT_EQ(arcs(paint(m)), 1);
  m.items[2].system_link = 1;
  EXPECT_EQ(arcs(paint(m)), 0);
  // Wait state 1 stretches the threshold by the stored value.
  m.items[2].system_link = 0;
  m.wait_state = 1;
  // 0.25 + 0.5 = 0.75, so the clock, still at 0.25, is no longer far enough for a spinner.
  m.wait_value = 0.5F;
  EXPECT_FLOAT_EQ(menu_wait_threshold(m), 0.75F);
  EXPECT_EQ(arcs(paint(m)), 0);
}

TEST_F(MenuPaint, ScrollableRootShowsItsScrollbar) {
  ContextMenu m = menu();
  std::vector<MenuItem> items;
  // Forty rows need 1040 px, far more than the 300-px window used below, so the root has to
  // scroll.
  for (int i = 0; i < 40; ++i) items.push_back(new_plain_item(fonts, "Row " + std::to_string(i)));
  set_menu_items(m, std::move(items));
  m.scroll = {5};
  gpu::FrameLayers frame(800, 300);
  draw_context_menu(m, OverlayCanvas{frame, 800, 300, palette, 14, 14}, no_icons);
  const MenuPanel root = layout_menu_panels(m, 800, 300).front();
  // Also keeps the division by max_scroll at the end from being one by zero.
  ASSERT_GT(root.max_scroll, 0u);
  // The last two rects are the track and the thumb at the right edge.
  const auto& rects = frame.layers[2].rects;
  ASSERT_GE(rects.size(), 2u);
  const gpu::RectInstance& track = rects[rects.size() - 2];
  const gpu::RectInstance& thumb = rects.back();
  const float f = 26.0F * static_cast<float>(root.rows.size());
  EXPECT_FLOAT_EQ(track.x, root.x + root.width - 9);
  EXPECT_FLOAT_EQ(track.y, root.rows_top());
  EXPECT_FLOAT_EQ(track.height, f);
  // The thumb's share of the track equals the share of rows shown, but never less than 16 px. If
  // ten of the 40 rows fit, the track is 260 px and the thumb 65.
  const float q = std::max(16.0F, static_cast<float>(root.rows.size()) / 40.0F * f);
  EXPECT_FLOAT_EQ(thumb.height, q);
  // The thumb travels the track's free part in proportion to the scroll: with ten rows shown the
  // largest scroll is 30, so at 5 it sits (260 − 65) × 5 / 30 = 32.5 px down.
  EXPECT_FLOAT_EQ(thumb.y, root.rows_top() + (f - q) * 5.0F / static_cast<float>(root.max_scroll));
}

TEST_F(MenuPaint, TheDraggedRowStaysBetweenTheListTopAndTheLastSlot) {
  ContextMenu m = menu();
  // Pairs of item index and top below the list top. The separator, item 1, is not among them, so
  // the tops go up in steps of 26.
  m.row_motion = std::vector<std::pair<std::size_t, float>>{{0, 0}, {2, 26}, {3, 52}, {4, 78}};
  m.drag = MenuRowDrag{.dragging = true, .item = 0, .pointer_y = -100};
  const MenuPanel root = layout_menu_panels(m, 800, 600).front();
  const auto dragged_fill = [&](const gpu::FrameLayers& f) {
    // The copy's border ring is the rect just before its fill.
    for (std::size_t i = 0; i + 1 < f.layers[2].rects.size(); ++i) {
      const auto& r = f.layers[2].rects[i];
      if (r.height == 28 && r.width == root.width - 4) return f.layers[2].rects[i + 1].y;
    }
    return -1.0F;
  };
  // A pointer far above the window holds the row at the first slot.
  EXPECT_FLOAT_EQ(dragged_fill(paint(m)), root.rows_top());
  m.drag.pointer_y = 10000;
  // The lowest place is 30 px above the panel's bottom edge: the row's own 26 px and 4 px beneath
  // it.
  EXPECT_FLOAT_EQ(dragged_fill(paint(m)), root.y + root.height - 30);
}

}  // namespace
}  // namespace quorin::ui
