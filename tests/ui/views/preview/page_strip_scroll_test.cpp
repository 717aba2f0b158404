#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "ui/views/preview/page_layouts.h"

namespace quorin::ui {
namespace {

// Twelve pages half as high as wide on a 400 x 300 card: 400 x 200 pages,
// 208 px from one top to the next, 11 x 8 + 12 x 200 = 2488 px in all, so
// the strip scrolls at most 2188 px.
const Rect kStripCard{30, 40, 400, 300};
constexpr std::size_t kPages = 12;
constexpr float kAspect = 0.5F;
constexpr float kMostScroll = 2188.0F;

Tab strip_tab() {
  Tab tab;
  tab.page_layout = 1;
  return tab;
}

// Going to a page puts its top at the card's top, within the strip's
// extent; the zoom widens (and so heightens) every page.
TEST(PageStripScroll, GoingToAPagePutsItsTopAtTheTop) {
  struct Case {
    const char* what;
    std::uint32_t page;
    float zoom;
    std::uint16_t want_page;
    float want_scroll;
  };
  const Case cases[] = {
      {"the first page", 0, 1, 0, 0},
      {"page 7", 6, 1, 6, 6 * 208.0F},
      {"page 11", 10, 1, 10, 10 * 208.0F},
      {"the last page lies past the end", 11, 1, 11, kMostScroll},
      {"past the last page", 99, 1, 11, kMostScroll},
      {"page 4 at zoom 2: 800 x 400 pages", 3, 2, 3, 3 * 408.0F},
  };
  for (const Case& c : cases) {
    Tab tab = strip_tab();
    tab.zoom = c.zoom;
    tab.page_scroll = 123;
    go_to_page(tab, c.page, kPages, kStripCard, kAspect);
    EXPECT_EQ(tab.current_page, c.want_page) << c.what;
    EXPECT_FLOAT_EQ(tab.page_scroll, c.want_scroll) << c.what;
    EXPECT_EQ(shown_page(tab, kPages, kStripCard, kAspect), c.want_page) << c.what << ": the pill names it";
  }
}

// The wheel scrolls the strip by its pixels (wheel down: a negative dy,
// towards later pages) and stops at both ends; the pill follows the page
// at the top.
TEST(PageStripScroll, TheWheelScrollsTheStripWithinItsExtent) {
  Tab tab = strip_tab();
  EXPECT_TRUE(scroll_page_strip(tab, kPages, kStripCard, kAspect, -500));
  EXPECT_FLOAT_EQ(tab.page_scroll, 500);
  EXPECT_EQ(shown_page(tab, kPages, kStripCard, kAspect), 2U) << "500 + a quarter page lies on page 3";
  EXPECT_TRUE(scroll_page_strip(tab, kPages, kStripCard, kAspect, 200));
  EXPECT_FLOAT_EQ(tab.page_scroll, 300);
  EXPECT_EQ(shown_page(tab, kPages, kStripCard, kAspect), 1U);
  EXPECT_TRUE(scroll_page_strip(tab, kPages, kStripCard, kAspect, 1e6F));
  EXPECT_FLOAT_EQ(tab.page_scroll, 0) << "not above the first page";
  EXPECT_FALSE(scroll_page_strip(tab, kPages, kStripCard, kAspect, 60)) << "already at the top";
  EXPECT_FALSE(scroll_page_strip(tab, kPages, kStripCard, kAspect, -0.005F)) << "too little to redraw for";
  EXPECT_FALSE(scroll_page_strip(tab, kPages, kStripCard, kAspect, NAN));
  EXPECT_TRUE(scroll_page_strip(tab, kPages, kStripCard, kAspect, -1e6F));
  EXPECT_FLOAT_EQ(tab.page_scroll, kMostScroll) << "not below the last page";
  EXPECT_EQ(shown_page(tab, kPages, kStripCard, kAspect), 10U) << "the page at the top of the end";
  // A scroll left beyond the end (the card grew shorter pages) counts
  // from the end.
  tab.page_scroll = 1e9F;
  EXPECT_TRUE(scroll_page_strip(tab, kPages, kStripCard, kAspect, 100));
  EXPECT_FLOAT_EQ(tab.page_scroll, kMostScroll - 100);
  // Pages that all fit never scroll.
  Tab two = strip_tab();
  EXPECT_FALSE(scroll_page_strip(two, 2, Rect{0, 0, 400, 600}, kAspect, -50));
  EXPECT_FLOAT_EQ(two.page_scroll, 0);
}

// Another layout keeps the page in view: leaving the strip takes the page
// at its scroll, entering it scrolls to the current page; the other
// layouts keep no scroll.
TEST(PageStripScroll, SwitchingLayoutsKeepsThePageInView) {
  Tab tab = strip_tab();
  tab.page_scroll = 5 * 208.0F + 20;
  EXPECT_TRUE(set_page_layout(tab, 0, kPages, kStripCard, kAspect));
  EXPECT_EQ(tab.page_layout, 0);
  EXPECT_EQ(tab.current_page, 5);
  EXPECT_FLOAT_EQ(tab.page_scroll, 0);
  tab.current_page = 7;
  EXPECT_TRUE(set_page_layout(tab, 1, kPages, kStripCard, kAspect));
  EXPECT_FLOAT_EQ(tab.page_scroll, 7 * 208.0F);
  EXPECT_EQ(shown_page(tab, kPages, kStripCard, kAspect), 7U);
  EXPECT_FALSE(set_page_layout(tab, 1, kPages, kStripCard, kAspect)) << "already the strip";
  EXPECT_FLOAT_EQ(tab.page_scroll, 7 * 208.0F);
  EXPECT_TRUE(set_page_layout(tab, 2, kPages, kStripCard, kAspect));
  EXPECT_EQ(tab.current_page, 7);
  EXPECT_FLOAT_EQ(tab.page_scroll, 0);
}

}  // namespace
}  // namespace quorin::ui
