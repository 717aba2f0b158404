/*
 * Paints a paged document's card into an in-memory frame and counts the rectangles, images and
 * colours that land in layer 0. The painting tests fill lookup tables with page counts and page
 * textures, set up a tab, then go through one helper that also reports whether a spinner was
 * drawn. The geometry tests call the layout functions directly and compare their rectangles with
 * sums worked by hand. The last test covers the slot arithmetic that tells which pages a scroll
 * offset brings into view.
 */
#include "ui/views/preview/paged_card.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/slot_range.h"
#include "store/themes/theme_palette.h"
#include "ui/views/preview/card_palette.h"
#include "ui/views/preview/card_test_support.h"
#include "ui/views/preview/page_layouts.h"

namespace quorin::ui {
namespace {

using card_testing::NumberLabels;
using card_testing::count_colour;
using card_testing::Tables;

const std::string kPdf = "/d/doc.pdf";

struct Drawn {
  gpu::FrameLayers frame{2000, 2000};
  bool spinner = false;
};

Drawn paint(const Tables& t, const Tab& tab, const Rect& card) {
  Drawn d;
  static const NumberLabels labels;
  d.spinner = draw_paged_card(d.frame, 0, card, tab, kPdf, t.lookup,
                              CardNumberLabels{.digits = labels.digits, .slash = labels.slash, .text_size = 10});
  return d;
}

// Both colours are black and differ only in alpha, which is how the counts tell badge from
// switcher. They must equal the colours the card draws with, or the checks for a count of 0 would
// pass without proving anything.
const gpu::Color kBadge = gpu::Color::from_bytes(0, 0, 0, 0xB0);
const gpu::Color kPill = gpu::Color::from_bytes(0, 0, 0, 0xC0);

TEST(PageCard, ANotYetDecodedDocumentShowsAnA4Placeholder) {
  Tables t;
  const Tab tab;
  const Drawn d = paint(t, tab, Rect{100, 50, 400, 300});
  const auto& rects = d.frame.layers[0].rects;
  // A single rectangle also means no badge and no spinner dots. It takes the full 300 px height,
  // is about 212.2 px wide and is centred, so x is about 193.9.
  ASSERT_EQ(rects.size(), 1U);
  EXPECT_NEAR(rects[0].height, 300.0F, 0.01F);
  EXPECT_NEAR(rects[0].width, 300.0F / 1.414F, 0.01F);
  EXPECT_NEAR(rects[0].x, 100.0F + (400.0F - 300.0F / 1.414F) / 2.0F, 0.01F);
  EXPECT_TRUE(d.frame.layers[0].images.empty());
}

TEST(PageCard, OnePageHasNoBadgeOrSwitcherInAnyLayout) {
  Tables t;
  t.pages(kPdf, 1);
  t.page(kPdf, 0, {600, 800});
  for (const std::uint8_t layout : {0, 1, 2}) {
    Tab tab;
    tab.page_layout = layout;
    const Drawn d = paint(t, tab, Rect{0, 0, 400, 300});
    // The braces turn the 8-bit layout into an int, since a stream would print it as a character.
    EXPECT_EQ(d.frame.layers[0].images.size(), 1U) << int{layout};
    EXPECT_EQ(count_colour(d.frame.layers[0], kBadge), 0U) << int{layout};
    EXPECT_EQ(count_colour(d.frame.layers[0], kPill), 0U) << int{layout};
  }
}

TEST(PageCard, LayoutsDrawTheirPagesWithBadgeAndSwitcher) {
  Tables t;
  t.pages(kPdf, 3);
  for (std::uint16_t p = 0; p < 3; ++p) t.page(kPdf, p, {595, 842});
  struct Case {
    std::uint8_t layout;
    std::uint16_t current;
    std::size_t images;
  };
  // Layout 0 shows the current page alone. Layout 2 shows pairs: page 0 sits beside page 1, while
  // page 2 is the last of three and has no partner. Layout 1 is the strip, where a page 400 px
  // wide is about 566 px tall, so only the first reaches into the 300 px card.
  const Case cases[] = {{0, 1, 1}, {2, 0, 2}, {2, 2, 1}, {1, 0, 1}};
  for (const Case& c : cases) {
    Tab tab;
    tab.page_layout = c.layout;
    tab.current_page = c.current;
    const Drawn d = paint(t, tab, Rect{0, 0, 400, 300});
    EXPECT_EQ(d.frame.layers[0].images.size(), c.images) << int{c.layout} << " " << c.current;
    EXPECT_EQ(count_colour(d.frame.layers[0], kBadge), 1U);
    EXPECT_EQ(count_colour(d.frame.layers[0], kPill), 1U);
  }
}

TEST(PageCard, TheStripClampsItsScrollAndKeepsItsThumbAtLeast24) {
  Tables t;
  t.pages(kPdf, 200);
  t.page(kPdf, 0, {100, 100});  // square pages: 400 x 400 on a 400-wide card
  Tab tab;
  tab.page_layout = 1;
  tab.page_scroll = 1e9F;
  const Drawn d = paint(t, tab, Rect{0, 0, 400, 300});
  // 200 pages of 400 px and 199 gaps of 8 px make 81592 px. A thumb in proportion would be 300 *
  // 300 / 81592, about 1 px, hence the 24 px minimum.
  const PageStripLayout strip = page_strip_layout(200, 400, 300, 1.0F, 1.0F);
  EXPECT_FLOAT_EQ(strip.total_height, 199 * 8 + 200 * 400.0F);
  const gpu::Color thumb = store::theme_palette()[kCardScrollThumb];
  ASSERT_EQ(count_colour(d.frame.layers[0], thumb), 1U);
  const auto& rects = d.frame.layers[0].rects;
  // The thumb is picked out by its width of 3 px, so no other rectangle drawn before it may be
  // that wide.
  const auto bar = std::ranges::find_if(rects, [](const gpu::RectInstance& r) { return r.width == 3.0F; });
  ASSERT_NE(bar, rects.end());
  EXPECT_FLOAT_EQ(bar->height, 24.0F);
  EXPECT_FLOAT_EQ(bar->y, 300.0F - 24.0F);
  EXPECT_FLOAT_EQ(bar->x, 395.0F);
  // Scrolled to the end: the last page is the one the strip shows.
  EXPECT_EQ(base::slot_index_at(200, strip.page_height, kPageStripGap, strip.max_scroll), 199U);
}

TEST(PageCard, TheSpinnerWaitsAThirdOfASecond) {
  Tables t;
  Tab tab;
  tab.pending_seconds = 0.29F;
  EXPECT_FALSE(paint(t, tab, Rect{0, 0, 400, 300}).spinner);
  tab.pending_seconds = 0.3F;
  const Drawn d = paint(t, tab, Rect{0, 0, 400, 300});
  EXPECT_TRUE(d.spinner);
  EXPECT_EQ(d.frame.layers[0].rects.size(), 1U + 8U);  // the placeholder and eight dots
  // The tab still says 0.3 seconds pending, so it is the texture alone that stops the spinner.
  t.page(kPdf, 0, {10, 10});
  EXPECT_FALSE(paint(t, tab, Rect{0, 0, 400, 300}).spinner) << "a ready page needs no spinner";
  // The strip waits for the page in view, whichever page is current.
  t.pages(kPdf, 12);
  tab.page_layout = 1;
  go_to_page(tab, 5, 12, Rect{0, 0, 400, 300}, 1.0F);
  // Sets the current page apart from the page scrolled to. Page 0 has a texture, so going by the
  // current page would show no spinner here; page 7 below has none, so it would wrongly show one.
  tab.current_page = 0;
  EXPECT_TRUE(paint(t, tab, Rect{0, 0, 400, 300}).spinner) << "page 6 is not decoded";
  t.page(kPdf, 5, {10, 10});
  tab.current_page = 7;
  EXPECT_FALSE(paint(t, tab, Rect{0, 0, 400, 300}).spinner) << "page 6 is";
}

TEST(PageCard, BadSizesDrawNothing) {
  Tables t;
  t.pages(kPdf, 3);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Comparisons with NaN are false, so a guard that only asks whether a size is at most 0 would
  // let the last two cards through.
  for (const Rect& card : {Rect{0, 0, 0, 300}, Rect{0, 0, 400, -1}, Rect{nan, 0, 400, 300}, Rect{0, 0, nan, 300}}) {
    Tab tab;
    tab.page_layout = 1;
    const Drawn d = paint(t, tab, card);
    EXPECT_TRUE(d.frame.layers[0].rects.empty());
    EXPECT_TRUE(d.frame.layers[0].images.empty());
  }
  // A zero-sized page texture reads as 1 wide.
  t.page(kPdf, 0, {0, 0});
  EXPECT_FLOAT_EQ(page_aspect(t.lookup, kPdf), 0.0F);
  Tab tab;
  tab.zoom = nan;
  tab.page_layout = 2;
  const Drawn d = paint(t, tab, Rect{0, 0, 400, 300});
  for (const auto& r : d.frame.layers[0].rects) EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.width));
}

TEST(PageCard, SwitcherAndOverlayGeometry) {
  // 264 by 66 is the smallest card with a switcher; each of these two is one pixel short.
  EXPECT_FALSE(page_mode_buttons(Rect{0, 0, 263, 300}));
  EXPECT_FALSE(page_mode_buttons(Rect{0, 0, 300, 65}));
  const auto buttons = page_mode_buttons(Rect{10, 20, 264, 66});
  ASSERT_TRUE(buttons);
  EXPECT_EQ((*buttons)[2], (Rect{10 + 8 + 52, 20 + 66 - 28, 26, 20}));

  EXPECT_FALSE(card_overlay_bar_rect(Rect{0, 0, 80, 400}));
  EXPECT_EQ(card_overlay_bar_rect(Rect{0, 0, 600, 400}), (Rect{126, 216, 348, 30}));

  const NumberLabels labels;
  // "/12" is 18 px; the field 5 digits + 14 = 49 px.
  const PageIndicator box = page_indicator(labels.digits, labels.slash, Rect{0, 0, 400, 300}, 12, 10);
  // The left edge falls on a half, 200 - 46.5 = 153.5, which std::round takes up to 154. The top
  // is 278, leaving 5 px below the box.
  EXPECT_EQ(box.box, (Rect{std::round(200 - 93 / 2.0F), std::round(300 - 17 - 5), 93, 17}));
  EXPECT_FLOAT_EQ(box.field.width, 49);

  // The 6 px between the pages leaves 400, so 200 each, and 200 * 1.5 = 300 high.
  const SpreadLayout spread = spread_layout(406, 1000, 1.5F, 1.0F);
  EXPECT_FLOAT_EQ(spread.page_width, 200);
  EXPECT_FLOAT_EQ(spread.page_height, 300);
  // Here the height is the limit: 150 px fitted, doubled by the zoom to 300. The 150 px of
  // overflow is split between both directions, so the pan reaches 75.
  const SpreadLayout tall = spread_layout(406, 150, 1.5F, 2.0F);
  EXPECT_FLOAT_EQ(tall.page_height, 300);
  EXPECT_FLOAT_EQ(tall.max_pan_y, 75);
}

TEST(SlotRange, VisibleSlotsAndTheSlotUnderTheScroll) {
  struct Case {
    std::size_t count;
    float height, gap, scroll, viewport;
    // Half-open: the first slot in view and one past the last. Slots start every 108 px, so a view
    // from 190 to 290 touches slot 1 (108 to 208) and slot 2 (216 to 316), giving {1, 3}.
    base::SlotRange seen;
    // Stays 0 when there are no slots or they have no height, so 0 does not prove that a slot
    // exists.
    std::size_t at;
  };
  const Case cases[] = {
      {10, 100, 8, 0, 250, {0, 3}, 0},
      {10, 100, 8, 216, 100, {2, 3}, 2},
      {10, 100, 8, 190, 100, {1, 3}, 1},   // within a quarter page of page 2's top: still 1
      {10, 100, 8, 1e6F, 100, {9, 10}, 9}, // past the end: the last slot
      {0, 100, 8, 0, 100, {0, 0}, 0},
      {5, 0, 0, 0, 100, {0, 0}, 0},
      {5, 100, 0, -50, 0, {0, 1}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::visible_slot_range(c.count, c.height, c.gap, c.scroll, c.viewport), c.seen) << c.scroll;
    EXPECT_EQ(base::slot_index_at(c.count, c.height, c.gap, c.scroll), c.at) << c.scroll;
  }
}

}  // namespace
}  // namespace quorin::ui
