/*
 * Computes where a preview's pages and the controls over them lie in the card. Pages are laid out
 * as a vertical strip (`page_layout` 1), placed by the tab's scroll, or as a spread of two, which
 * is zoomed and panned. The strip's functions each rebuild its layout from count, card, aspect and
 * zoom, so a scroll offset names the right page only if callers pass the same values throughout.
 * `go_to_page` sets page and scroll together, and `set_page_layout` goes through it to keep the
 * page when the layout changes.
 */
#include "ui/views/preview/page_layouts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/slot_range.h"

namespace quorin::ui {

namespace {

constexpr float kA4Aspect = 1.414F;
constexpr float kSpreadGap = 6.0F;
constexpr float kModeButtonWidth = 26.0F;
constexpr float kModeButtonHeight = 20.0F;

// `std::clamp` lets a NaN through, so numbers that are not finite are replaced before clamping; an
// infinite zoom becomes 1, not 8.
float zoom_within(float zoom) { return std::isfinite(zoom) ? std::clamp(zoom, 1.0F, 8.0F) : 1.0F; }
float aspect_within(float aspect) { return std::isfinite(aspect) ? std::clamp(aspect, 0.2F, 6.0F) : kA4Aspect; }
// A side that is not a positive number counts as 1.
float at_least_one(float side) { return side >= 1.0F ? side : 1.0F; }

}  // namespace

// Height over width of the first page, which the layouts use for every page. Until its texture is
// there A4's ratio is used, so sizes can change once it arrives.
float page_aspect(const PreviewLookup& lookup, std::string_view path) {
  const std::optional<PreviewTexture> first = lookup.page_texture(path, 0);
  if (!first) return kA4Aspect;
  return static_cast<float>(first->height) / static_cast<float>(std::max<std::uint32_t>(first->width, 1));
}

PageStripLayout page_strip_layout(std::size_t count, float viewport_width, float viewport_height, float aspect,
                                  float zoom) {
  // At zoom 1 a page is as wide as the viewport. With 3 pages, 400 px of width and an aspect of
  // 1.5, each is 600 high and the strip 1800 plus two gaps. A count of 0 is laid out as one page.
  const float pw = zoom_within(zoom) * at_least_one(viewport_width);
  const float ph = aspect_within(aspect) * pw;
  const auto n = static_cast<float>(std::max<std::size_t>(count, 1));
  const float total = (n - 1.0F) * kPageStripGap + n * ph;
  return PageStripLayout{.page_width = pw,
                         .page_height = ph,
                         .total_height = total,
                         .max_scroll = std::max(total - at_least_one(viewport_height), 0.0F)};
}

SpreadLayout spread_layout(float viewport_width, float viewport_height, float aspect, float zoom) {
  const float z = zoom_within(zoom);
  const float a = aspect_within(aspect);
  const float half = at_least_one((viewport_width - kSpreadGap) / 2.0F);
  const float h = at_least_one(viewport_height);
  // The pages are fitted first and zoomed after. In a viewport of 806 by 500 each half is 400
  // wide; at an aspect of 1.5 that needs a height of 600, so the height decides and a page is
  // about 333 by 500.
  const bool width_bound = h >= a * half;
  const float pw = (width_bound ? half : h / a) * z;
  const float ph = (width_bound ? a * half : h) * z;
  const float gap = kSpreadGap * z;
  const float total = 2.0F * pw + gap;
  return SpreadLayout{.page_width = pw,
                      .page_height = ph,
                      .gap = gap,
                      .total_width = total,
                      .max_pan_x = std::isfinite(viewport_width) ? std::max((total - viewport_width) / 2.0F, 0.0F) : 0.0F,
                      .max_pan_y = std::isfinite(viewport_height) ? std::max((ph - viewport_height) / 2.0F, 0.0F) : 0.0F};
}

std::optional<std::array<Rect, 3>> page_mode_buttons(const Rect& card) {
  // Asked as "not at least", so a NaN size gives no buttons either.
  if (!(card.width >= 264.0F) || !(card.height >= 66.0F)) return std::nullopt;
  std::array<Rect, 3> buttons;
  const float top = card.y + card.height - kModeButtonHeight - 8.0F;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i] = Rect{card.x + 8.0F + kModeButtonWidth * static_cast<float>(i), top, kModeButtonWidth, kModeButtonHeight};
  }
  return buttons;
}

PageIndicator page_indicator(const DigitLabels& digits, const text::TextLayout& slash, const Rect& card,
                             std::uint16_t page_count, float font_size) {
  float widest = 0.0F;
  for (const text::TextLayout& d : digits) widest = std::max(widest, text::text_width(d));
  const float cell = std::max(widest, 7.0F);
  // Five cells of the widest digit hold any 16-bit page number (up to 65535), so the field's width
  // does not depend on the digits typed.
  const float field = std::min(0.4F * card.width, 5.0F * cell + 14.0F);
  const float count_width = digit_string_width("/" + std::to_string(page_count), digits, slash);
  // The 6 is the space between field and count, the 20 the 10 px at either end; the field starts
  // after the first of them.
  const float box_width = std::min(card.width - 8.0F, count_width + field + 6.0F + 20.0F);
  const float height = 1.7F * font_size;
  const float x = std::round(card.x + card.width / 2.0F - box_width / 2.0F);
  const float y = std::round(card.y + card.height - height - 0.5F * font_size);
  return PageIndicator{.box = Rect{x, y, box_width, height}, .field = Rect{x + 10.0F, y, field, height}};
}

Rect page_pill_rect(const Rect& card, float font_size) {
  const float width = std::clamp(0.45F * card.width, 72.0F, 180.0F);
  const float height = 1.15F * font_size + 10.0F;
  // The text line ends 0.6 of the font size above the card's bottom and the pill reaches 5 px
  // beyond it on both sides: at size 20 it is 33 high and ends 7 px above the bottom.
  const float y = card.y + card.height - 1.15F * font_size - 0.6F * font_size - 5.0F;
  return Rect{card.x + (card.width - width) / 2.0F, y, width, height};
}

std::uint32_t shown_page(const Tab& tab, std::size_t count, const Rect& card, float aspect) {
  // Only the strip derives its page from the scroll; the other layouts keep it in the tab.
  if (tab.page_layout != 1) return tab.current_page;
  const PageStripLayout strip = page_strip_layout(count, card.width, card.height, aspect, tab.zoom);
  const float scroll = std::isfinite(tab.page_scroll) ? std::clamp(tab.page_scroll, 0.0F, strip.max_scroll) : 0.0F;
  const auto at = static_cast<std::uint32_t>(base::slot_index_at(count, strip.page_height, kPageStripGap, scroll));
  // At the strip's end the last pages share the view; a page gone to
  // among them is the one named.
  const bool at_end = strip.max_scroll > 0.0F && scroll >= strip.max_scroll - 0.5F;
  // Pages near the end cannot be scrolled to the top of the view. Without this, going to the last
  // of ten pages while three share the view could name the eighth.
  if (at_end && tab.current_page > at && tab.current_page < count) return tab.current_page;
  return at;
}

float page_strip_scroll_to(std::size_t count, std::uint32_t page, const Rect& card, float aspect, float zoom) {
  const PageStripLayout strip = page_strip_layout(count, card.width, card.height, aspect, zoom);
  const float top = static_cast<float>(page) * (strip.page_height + kPageStripGap);
  return std::clamp(top, 0.0F, strip.max_scroll);
}

bool scroll_page_strip(Tab& tab, std::size_t count, const Rect& card, float aspect, float dy) {
  const PageStripLayout strip = page_strip_layout(count, card.width, card.height, aspect, tab.zoom);
  const float from = std::isfinite(tab.page_scroll) ? std::clamp(tab.page_scroll, 0.0F, strip.max_scroll) : 0.0F;
  // A positive `dy` moves towards the strip's start. The old offset was clamped first, since a
  // resize or zoom may have left it past the end.
  const float to = std::clamp(from - (std::isfinite(dy) ? dy : 0.0F), 0.0F, strip.max_scroll);
  tab.page_scroll = to;
  return std::fabs(to - from) > 0.01F;
}

void go_to_page(Tab& tab, std::uint32_t page, std::size_t count, const Rect& card, float aspect) {
  // A count of 0 is taken as 1, as subtracting from 0 would wrap round; the upper bound keeps the
  // cast to 16 bits exact.
  const std::size_t last = std::min<std::size_t>(std::max<std::size_t>(count, 1) - 1, 0xFFFF);
  tab.current_page = static_cast<std::uint16_t>(std::min<std::size_t>(page, last));
  tab.page_scroll = page_strip_scroll_to(count, tab.current_page, card, aspect, tab.zoom);
}

bool set_page_layout(Tab& tab, std::uint8_t layout, std::size_t count, const Rect& card, float aspect) {
  if (tab.page_layout == layout) return false;
  // Read before the layout changes: leaving the strip, the page follows from the scroll, which
  // `go_to_page` overwrites.
  const std::uint32_t page = shown_page(tab, count, card, aspect);
  tab.page_layout = layout;
  go_to_page(tab, page, count, card, aspect);
  // `go_to_page` sets a strip offset whatever the layout, and the other layouts keep none.
  if (layout != 1) tab.page_scroll = 0.0F;
  return true;
}

std::optional<Rect> card_overlay_bar_rect(const Rect& card) {
  if (!(card.width > 80.0F) || !(card.height > 80.0F)) return std::nullopt;
  const float bar = std::clamp(card.width - 32.0F, 160.0F, 380.0F);
  // The bar sits at the foot of a box up to 124 px high, centred in the card and inset by 16 px. A
  // card of 400 by 300 at the origin gives a box from 88 to 212 and a bar at 32, 166, 336 wide.
  const float e = std::min(card.height - 16.0F, 124.0F);
  const float x = std::round(card.x + card.width / 2.0F - bar / 2.0F) + 16.0F;
  const float y = std::round(std::round(card.y + (card.height - e) / 2.0F) + e - 16.0F - 30.0F);
  return Rect{x, y, bar - 32.0F, 30.0F};
}

}  // namespace quorin::ui
