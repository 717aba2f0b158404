/*
 * Paints a crowded bar into a frame and looks for the expected rectangles and glyphs in its draw
 * lists. SetUp builds the cells with real text shaping, layout() gives the positions to expect,
 * and paint() draws with the same width and metrics, so the rectangles can be compared exactly.
 * The strip goes into layer 0 and its lists into layer 1.
 */
#include "ui/chrome/quickbar/quick_bar_paint.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "gpu/instances.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

constexpr float kBarW = 700.0F;
constexpr float kBarH = 500.0F;
constexpr QuickBarMetrics kPaintMetrics{14.0F, 1.0F};

// Exact float comparison works because the expected rectangles come from the same layout functions
// as the drawn ones. It finds a rectangle of that place and size whatever its colour.
bool has_rect(const gpu::DrawList& list, const Rect& r) {
  return std::ranges::any_of(list.rects, [&](const gpu::RectInstance& i) {
    return i.x == r.x && i.y == r.y && i.width == r.width && i.height == r.height;
  });
}

class QuickBarPaint : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui;
  // Has to be declared after fonts: members are initialised in declaration order, and this one
  // shapes text with them.
  const text::TextLayout ellipsis = text::shape_ui_label(fonts, "…");

  // Labelled tools, far more than a 700-px window holds in one row.
  void SetUp() override {
    store::QuickBarSettings s;
    s.labels = store::QuickBarLabels::icon_text;
    // Removes the default items, so the bar holds the 40 identical tools and nothing else.
    s.items.clear();
    for (int i = 0; i < 40; ++i) s.items.push_back(store::Action::Refresh);
    rebuild_quick_bar(ui.quick_bar, QuickBarSources{s, {}, {}, {}}, fonts, kPaintMetrics);
  }

  gpu::FrameLayers paint() const {
    gpu::FrameLayers frame(static_cast<std::uint32_t>(kBarW), static_cast<std::uint32_t>(kBarH));
    // Every action can run.
    const QuickBarPaintContext ctx{store::theme_palette(), ellipsis, kBarW, 0.0F, kPaintMetrics, ~std::uint64_t{0},
                                   ui.pointer.capture, static_cast<float>(ui.pointer_x),
                                   static_cast<float>(ui.pointer_y), ui.shared_labels.cache};
    draw_quick_bar(frame, ui.quick_bar, ctx);
    // Uses the same context as the strip, so the lists open where the strip's cells were drawn.
    draw_quick_bar_popups(frame, ui.quick_bar, ctx);
    return frame;
  }

  QuickBarLayout layout() const { return layout_item_strip(ui.quick_bar, kBarW, 0.0F, kPaintMetrics); }
};

TEST_F(QuickBarPaint, OpenOverflowListShowsItsRowsAboveThePanes) {
  ui.quick_bar.overflow_open = true;
  const QuickBarLayout l = layout();
  // An overflow list and its button exist only when something is hidden; without this check the
  // rest would test nothing.
  ASSERT_FALSE(l.hidden.empty());
  // Overflow hits carry the index of the hidden cell, so the second row is named by hidden[1]
  // rather than by 1.
  ui.quick_bar.hover = QuickBarHit{QuickBarHitKind::overflow_row, l.hidden[1], QuickBarHitTag::popup, l.hidden[1]};
  const gpu::FrameLayers frame = paint();

  const gpu::DrawList& bar = frame.layers[0];
  ASSERT_FALSE(bar.rects.empty());
  EXPECT_TRUE(has_rect(bar, l.bar));
  EXPECT_TRUE(has_rect(bar, l.overflow_buttons.at(0))) << "an open list lights its button";
  EXPECT_FALSE(bar.glyphs.empty());

  const gpu::DrawList& popups = frame.layers[1];
  const auto list = quick_bar_overflow_rect(true, l, kBarW, kPaintMetrics);
  ASSERT_TRUE(list.has_value());
  EXPECT_TRUE(has_rect(popups, *list));
  const float rh = quick_bar_popup_row_height(kPaintMetrics);
  // The rows start after a padding of 4, so the second one begins one row height further down and
  // fills the list's full width.
  EXPECT_TRUE(has_rect(popups, Rect{list->x, list->y + 4 + rh, list->width, rh})) << "the hovered second row";
  EXPECT_FALSE(popups.glyphs.empty());
  // Text placed above the list's top edge would mean its labels were positioned relative to
  // something else.
  EXPECT_TRUE(std::ranges::all_of(popups.glyphs, [&](const gpu::GlyphInstance& g) { return g.y > list->y; }));
}

TEST_F(QuickBarPaint, HiddenBarDrawsNothingEvenWithAListOpen) {
  ui.quick_bar.overflow_open = true;
  // Both kinds of list are left open on purpose: a bar with zero rows has to suppress them as well
  // as its own strip.
  ui.quick_bar.dropdown = QuickBarDropDown{0, std::vector<QuickBarDropDownEntry>(3), 0};
  ui.quick_bar.style.rows = 0;
  const gpu::FrameLayers frame = paint();
  EXPECT_TRUE(frame.layers[0].rects.empty());
  EXPECT_TRUE(frame.layers[1].rects.empty());
}

}  // namespace
}  // namespace quorin::ui
