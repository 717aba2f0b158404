/*
 * Paints context menus into frame layers and counts the rectangles and glyphs that come out.
 * menu() builds one sample menu, a test changes the state it is about, paint() draws it into a
 * fresh frame, and the expected counts are added up from the parts that should show. Labels are
 * counted from their own shaped layouts and icons by drawing them alone, so that panels, lines and
 * highlights are the only plain numbers. Positions and colours are not checked.
 */
#include "ui/menus/context_menu_paint.h"

#include <gtest/gtest.h>

#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/frame/vector_icons.h"

namespace quorin::ui {
namespace {

class MenuPaint : public ::testing::Test {
 protected:
  // The settings outlive a single test, so they are reset on both sides of it.
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }

  text::FontContext fonts = text::testing::pinned_fonts();
  MenuPaintContext ctx{.window_width = 800, .window_height = 600, .palette = store::theme_palette(),
                       .glyph_size = 14,
                       .ui_font_size = 14,
                       .draw_icon = {}};

  // Open (bold), separator, Sorted (checked), More ▸ [Child], Gone (disabled).
  ContextMenu menu() {
    std::vector<MenuItem> items;
    items.push_back(new_submenu_item(fonts, "Open", "open", true));
    items.push_back(menu_separator());
    items.push_back(new_view_option_item(fonts, "Sorted", true, 0, 0));
    items.push_back(new_plain_item(fonts, "More"));
    // back() is still "More" here, so the submenu has to be attached before the next item is
    // added.
    items.back().submenu = std::vector<MenuItem>{new_plain_item(fonts, "Child")};
    items.push_back(new_disabled_item(fonts, "Gone"));
    ContextMenu m;
    m.texts = shape_context_menu_texts(fonts);
    set_menu_items(m, std::move(items));
    // Without a search row the counts cover the items alone; the test of the search row turns it
    // on again.
    m.no_search_row = true;
    m.open = true;
    // 1 is the fully open state; at 0 a closed menu draws nothing.
    m.open_anim = 1;
    m.anchor_x = 40;
    m.anchor_y = 40;
    return m;
  }

  // Draws the icon alone and counts its rectangles, so the expected numbers follow if the icon's
  // shape changes. The size is the one the menu's context carries.
  std::size_t icon_rects(VectorIcon icon) {
    gpu::DrawList scratch = gpu::new_draw_list(gpu::ClipRect{0, 0, 800, 600});
    draw_vector_icon(scratch, static_cast<std::uint8_t>(icon), gpu::Color{}, 100, 100, ctx.ui_font_size);
    return scratch.rects.size();
  }

  std::size_t glyphs(std::initializer_list<const text::TextLayout*> layouts) {
    std::size_t n = 0;
    for (const text::TextLayout* l : layouts) n += l->glyphs.size();
    return n;
  }

  gpu::FrameLayers paint(const ContextMenu& m) {
    gpu::FrameLayers frame(800, 600);
    draw_context_menu(frame, m, ctx);
    return frame;
  }
};

TEST_F(MenuPaint, RootPanelRowsMarksAndLabels) {
  ContextMenu m = menu();
  m.highlight = std::vector<std::size_t>{0};
  const gpu::FrameLayers frame = paint(m);
  // The whole menu goes into layer 2; the loop at the end holds the other layers to being empty.
  const gpu::DrawList& list = frame.layers[2];
  // Border and fill, the highlight, the separator line, the check mark and
  // the submenu arrow.
  EXPECT_EQ(list.rects.size(), 2 + 1 + 1 + icon_rects(VectorIcon::Check) + icon_rects(VectorIcon::ChevronRight));
  // Four labels for five items: index 1 is the separator, which has no text but still counts as an
  // index.
  EXPECT_EQ(list.glyphs.size(), glyphs({&*m.items[0].label, &*m.items[2].label, &*m.items[3].label,
                                        &*m.items[4].label}));
  for (std::size_t layer : {0u, 1u, 3u}) {
    EXPECT_TRUE(frame.layers[layer].rects.empty() && frame.layers[layer].glyphs.empty()) << layer;
  }
}

TEST_F(MenuPaint, OpenSubmenuAddsAPanelAndMarksItsParent) {
  ContextMenu m = menu();
  // Index 3 is "More", the item with the submenu.
  m.open_path = {3};
  const gpu::FrameLayers frame = paint(m);
  const gpu::DrawList& list = frame.layers[2];
  // Two panels; the parent row is highlighted as on the open path.
  EXPECT_EQ(list.rects.size(), 4 + 1 + 1 + icon_rects(VectorIcon::Check) + icon_rects(VectorIcon::ChevronRight));
  // The child's label comes on top of the root panel's four, which stay visible.
  EXPECT_EQ(list.glyphs.size(), glyphs({&*m.items[0].label, &*m.items[2].label, &*m.items[3].label,
                                        &*m.items[4].label, &*(*m.items[3].submenu)[0].label}));
}

TEST_F(MenuPaint, NotesForLoadingEmptyAndNoMatches) {
  ContextMenu loading = menu();
  loading.loading = true;
  gpu::FrameLayers frame = paint(loading);
  // Only border and fill: while loading, the note replaces the rows although the items are there.
  EXPECT_EQ(frame.layers[2].rects.size(), 2u);
  EXPECT_EQ(frame.layers[2].glyphs.size(), loading.texts.loading->glyphs.size());

  ContextMenu empty_sub = menu();
  // A submenu that is present but has no items still opens, and shows the note for an empty one.
  empty_sub.items[3].submenu = std::vector<MenuItem>{};
  empty_sub.open_path = {3};
  frame = paint(empty_sub);
  EXPECT_EQ(frame.layers[2].glyphs.size(),
            glyphs({&*empty_sub.items[0].label, &*empty_sub.items[2].label, &*empty_sub.items[3].label,
                    &*empty_sub.items[4].label, &*empty_sub.texts.empty}));

  ContextMenu no_match = menu();
  // Emptied by hand, as a search without matches would leave it; the items themselves remain.
  no_match.visible.clear();
  no_match.search.text = "zzz";
  frame = paint(no_match);
  EXPECT_EQ(frame.layers[2].glyphs.size(), no_match.texts.no_match->glyphs.size());
}

TEST_F(MenuPaint, SearchRowAndFading) {
  ContextMenu m = menu();
  m.no_search_row = false;
  m.items.resize(1);
  // The items are set again after the cut to one, so that nothing worked out from the former five
  // is left over.
  set_menu_items(m, std::move(m.items));
  gpu::FrameLayers frame = paint(m);
  // Panel, search field, its caret and the line under it; the placeholder
  // and the label.
  EXPECT_EQ(frame.layers[2].rects.size(), 5u);
  EXPECT_EQ(frame.layers[2].glyphs.size(), glyphs({&*m.texts.search_placeholder, &*m.items[0].label}));

  m.open = false;  // closing: still drawn while the animation runs
  m.open_anim = 0.2F;
  // Fading changes no counts: the same five rectangles are drawn at 0.2.
  EXPECT_EQ(paint(m).layers[2].rects.size(), 5u);
  m.open_anim = 0;
  // Closed and with its animation at 0, the menu is gone altogether.
  frame = paint(m);
  EXPECT_TRUE(frame.layers[2].rects.empty() && frame.layers[2].glyphs.empty());
}

}  // namespace
}  // namespace quorin::ui
