#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// Where the pages of a paged preview lie, and the boxes laid over a card.
// The painter and the pointer code both place them through these.

// Height over width of the document's first page; A4's 1.414 until that
// page is decoded. A width of 0 counts as 1.
float page_aspect(const PreviewLookup& lookup, std::string_view path);

// The continuous strip: pages as wide as the viewport times the zoom (kept
// within 1..8), `kPageStripGap` apart.
inline constexpr float kPageStripGap = 8.0F;
struct PageStripLayout {
  float page_width = 1.0F;
  float page_height = 1.0F;
  float total_height = 1.0F;
  float max_scroll = 0.0F;
};
PageStripLayout page_strip_layout(std::size_t count, float viewport_width, float viewport_height, float aspect,
                                  float zoom);

// Two pages side by side, 6 px apart (both scaled by the zoom), each as
// large as half the viewport allows; how far the pair can pan each way.
struct SpreadLayout {
  float page_width = 1.0F;
  float page_height = 1.0F;
  float gap = 6.0F;
  float total_width = 1.0F;
  float max_pan_x = 0.0F;
  float max_pan_y = 0.0F;
};
SpreadLayout spread_layout(float viewport_width, float viewport_height, float aspect, float zoom);

// The page-layout switcher's three 26 x 20 buttons at the card's bottom
// left, button i choosing layout i; none on a card narrower than 264 or
// lower than 66.
std::optional<std::array<Rect, 3>> page_mode_buttons(const Rect& card);

// The page-number box over a paged card and its editable field.
struct PageIndicator {
  Rect box;
  Rect field;
};
PageIndicator page_indicator(const DigitLabels& digits, const text::TextLayout& slash, const Rect& card,
                             std::uint16_t page_count, float font_size);

// The page-number pill a press opens the go-to-page field from: 0.45 of
// the card's width kept within 72..180, centred over the card's bottom.
Rect page_pill_rect(const Rect& card, float font_size);

// The page (from 0) a card of `count` pages shows in the tab's layout: in
// the continuous strip the page at the scroll offset (at the strip's end,
// the current page when it lies further down in view), otherwise the tab's
// current page.
std::uint32_t shown_page(const Tab& tab, std::size_t count, const Rect& card, float aspect);

// Where the continuous strip of a card of `count` pages lies so that the
// top of `page` (from 0) meets the card's top, within the strip's extent.
float page_strip_scroll_to(std::size_t count, std::uint32_t page, const Rect& card, float aspect, float zoom);

// A wheel's vertical step over the tab's continuous strip (pixels, positive
// towards the first page): the strip scrolls within its extent. True when
// it moved by more than 0.01 px.
bool scroll_page_strip(Tab& tab, std::size_t count, const Rect& card, float aspect, float dy);

// Goes to `page` (from 0; the last page at most): it becomes the tab's
// current page and the strip scrolls to put its top at the card's top.
void go_to_page(Tab& tab, std::uint32_t page, std::size_t count, const Rect& card, float aspect);

// Lays the tab's pages out another way (0 one page, 1 the strip, 2 two
// side by side); the page shown so far stays (in the strip, the page at
// its scroll), and the strip starts at that page's top. False when the
// tab already has that layout.
bool set_page_layout(Tab& tab, std::uint8_t layout, std::size_t count, const Rect& card, float aspect);

// The find bar over a preview card; none on cards of 80 px or less either way.
std::optional<Rect> card_overlay_bar_rect(const Rect& card);

}  // namespace quorin::ui
