/*
 * Paints a paged document onto a preview card as a single page, a scrolling strip or a
 * side-by-side pair. draw_paged_card bundles its arguments into a PagedCard and hands it to one of
 * three painters; the strip and the spread fill slots computed by the page layout functions, while
 * the single page is fitted to the card itself. The page badge follows the pages, and the layout
 * switcher and the spinner are added last. The tab is read and never written here, so the strip
 * and the spread clamp its stored scroll and pan afresh on each draw.
 */
#include "ui/views/preview/paged_card.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/slot_range.h"
#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/views/preview/card_palette.h"
#include "ui/views/preview/card_picture.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/preview_texture_paint.h"

namespace quorin::ui {

namespace {

constexpr float kPagePlaceholderRadius = 4.0F;
constexpr float kPageSpinnerWait = 0.3F;
constexpr gpu::Color kPageBadgeFill = gpu::Color::from_bytes(0, 0, 0, 0xB0);
constexpr gpu::Color kSwitcherPillFill = gpu::Color::from_bytes(0, 0, 0, 0xC0);
constexpr gpu::Color kInactiveIcon = gpu::Color::from_bytes(0xFF, 0xFF, 0xFF, 0x9A);

// These values are compared with the tab's page_layout and with the index of a switcher button, so
// they have to keep the numbering that both use.
enum PageLayout : std::uint8_t { kSingle = 0, kStrip = 1, kSpread = 2 };

// What the painters share for one draw. It holds references and a view, not copies, so it must not
// outlive the draw_paged_card call that builds it.
struct PagedCard {
  gpu::FrameLayers& layers;
  std::size_t layer;
  const Rect& card;
  const Tab& tab;
  std::string_view path;
  const PreviewLookup& lookup;
  float angle;

  gpu::DrawList& list() const { return layers.layers[layer]; }

  // The clip keeps a slot that is scrolled, zoomed or panned past the card's edge from painting
  // outside it. Each push needs its pop, or the clip would go on applying to what is drawn next.
  void placeholder(const Rect& slot) const {
    gpu::push_clip_rect(layers, layer, card.x, card.y, card.width, card.height);
    list().rects.push_back(gpu::rect_instance(store::theme_palette()[kCardPlaceholder], slot.x, slot.y, slot.width,
                                              slot.height, kPagePlaceholderRadius));
    gpu::pop_clip(layers, layer);
  }

  // A page fitted whole into its slot, unpanned, or its placeholder.
  void page_in_slot(std::uint16_t page, const Rect& slot) const {
    if (const std::optional<PreviewTexture> texture = lookup.page_texture(path, page)) {
      // The zoom is 1 and the pan 0 because the slot's size and position already carry both;
      // passing the tab's values here would apply them twice. The turn is not in the slot, so each
      // page is turned inside its own.
      const FittedImage fitted = fit_rotated_image(slot, static_cast<float>(texture->width),
                                                   static_cast<float>(texture->height), 1.0F, angle);
      draw_preview_texture(layers, layer, card, fitted, texture->key, 0.0F, 0.0F, 1.0F);
    } else {
      placeholder(slot);
    }
  }
};

// Page lookups take 16 bits. Capping makes an index of 70000 ask for 65535, where a bare cast
// would wrap round to page 4464.
std::uint16_t page_index_of(std::size_t index) { return static_cast<std::uint16_t>(std::min<std::size_t>(index, 0xFFFF)); }

void draw_page_strip(const PagedCard& c, std::uint16_t count, const CardNumberLabels& labels) {
  const Rect& card = c.card;
  const PageStripLayout strip =
      page_strip_layout(count, card.width, card.height, page_aspect(c.lookup, c.path), c.tab.zoom);
  // The stored scroll can lie past the end once the zoom or the card's size has changed, so the
  // drawing uses a clamped copy.
  const float scroll = std::clamp(c.tab.page_scroll, 0.0F, strip.max_scroll);
  // Sideways panning exists only when the page is wider than the card. A 600 px page on a 400 px
  // card has 100 px of room each way, and a pan of +100 brings its left edge flush with the
  // card's. A narrower page would give a negative room, and std::clamp must not be given a lower
  // bound above its upper one.
  const float room = (strip.page_width - card.width) / 2.0F;
  const float pan_x = strip.page_width > card.width ? std::clamp(c.tab.preview_pan_x, -room, room) : 0.0F;
  const float left = card.x + (card.width - strip.page_width) / 2.0F + pan_x;
  // Only the pages in this range are looked up and drawn, so a long document costs no more than
  // what is in view. The page height and gap passed here must match the step used for the tops
  // below.
  const base::SlotRange seen = base::visible_slot_range(count, strip.page_height, kPageStripGap, scroll, card.height);
  for (std::size_t i = seen.first; i < seen.end; ++i) {
    // With pages 500 px high, a gap of 8 and a scroll of 600, page 1 starts at 508 - 600, which is
    // 92 px above the card's top.
    const float top = card.y + static_cast<float>(i) * (strip.page_height + kPageStripGap) - scroll;
    c.page_in_slot(page_index_of(i), Rect{left, top, strip.page_width, strip.page_height});
  }
  if (strip.total_height > card.height + 1.0F) {
    // The thumb's share of the card is the card's share of the strip: a 400 px card over 1600 px
    // gives 100 px. Long strips stop shrinking it at 24 px, and a card lower than that caps it at
    // its own height.
    const float thumb = std::min(std::max(card.height * card.height / strip.total_height, 24.0F), card.height);
    // The scrolled fraction moves the thumb over the height it leaves free, so at 1 its lower end
    // meets the card's bottom.
    const float at = std::clamp(scroll / std::max(strip.total_height - card.height, 1.0F), 0.0F, 1.0F);
    c.list().rects.push_back(gpu::rect_instance(store::theme_palette()[kCardScrollThumb], card.x + card.width - 3.0F - 2.0F,
                                                card.y + (card.height - thumb) * at, 3.0F, thumb, 1.5F));
  }
  // The badge follows the scroll through shown_page, since the current page need not be the one in
  // view.
  draw_page_badge(c.list(), card, shown_page(c.tab, count, card, page_aspect(c.lookup, c.path)), count, labels);
}

void draw_page_spread(const PagedCard& c, std::uint16_t count, const CardNumberLabels& labels) {
  const Rect& card = c.card;
  const SpreadLayout spread = spread_layout(card.width, card.height, page_aspect(c.lookup, c.path), c.tab.zoom);
  const float pan_x = std::clamp(c.tab.preview_pan_x, -spread.max_pan_x, spread.max_pan_x);
  const float pan_y = std::clamp(c.tab.preview_pan_y, -spread.max_pan_y, spread.max_pan_y);
  const float left = card.x + (card.width - spread.total_width) / 2.0F + pan_x;
  const float top = card.y + (card.height - spread.page_height) / 2.0F + pan_y;
  // The current page takes the left slot, whether its index is odd or even, and the next page the
  // right. On the last page the right slot stays empty and the left page does not move to the
  // middle.
  const std::uint16_t page = c.tab.current_page;
  c.page_in_slot(page, Rect{left, top, spread.page_width, spread.page_height});
  if (page + 1U < count) {
    c.page_in_slot(page_index_of(page + 1U),
                   Rect{left + spread.page_width + spread.gap, top, spread.page_width, spread.page_height});
  }
  draw_page_badge(c.list(), card, page, count, labels);
}

void draw_single_page(const PagedCard& c, std::uint16_t count, const CardNumberLabels& labels) {
  const Rect& card = c.card;
  if (const std::optional<PreviewTexture> texture = c.lookup.page_texture(c.path, c.tab.current_page)) {
    const FittedImage fitted = fit_rotated_image(card, static_cast<float>(texture->width),
                                                 static_cast<float>(texture->height), c.tab.zoom, c.angle);
    draw_preview_texture(c.layers, c.layer, card, fitted, texture->key, c.tab.preview_pan_x, c.tab.preview_pan_y, 1.0F);
  } else {
    // The page's own shape (A4 until the first page is known), fitted in.
    const float aspect = page_aspect(c.lookup, c.path);
    // On a 300 x 300 card an aspect of 1.414 would need 424 px of height, so the height is cut to
    // 300 and the width becomes about 212. The floor under the aspect prevents a division by zero.
    // Zoom, pan and turn do not affect this placeholder.
    const float height = std::min(aspect * card.width, card.height);
    const float width = std::min(height / std::max(aspect, 1e-6F), card.width);
    c.placeholder(Rect{card.x + (card.width - width) / 2.0F, card.y + (card.height - height) / 2.0F, width, height});
  }
  if (count >= 2) draw_page_badge(c.list(), card, c.tab.current_page, count, labels);
}

void switcher_rect(gpu::DrawList& list, gpu::Color colour, float x, float y, float w, float h, float radius) {
  list.rects.push_back(gpu::rect_instance(colour, x, y, w, h, radius));
}

void draw_layout_icon(gpu::DrawList& list, std::uint8_t layout, gpu::Color colour, float cx, float cy) {
  switch (layout) {
    case kSingle: switcher_rect(list, colour, cx - 4.5F, cy - 6.0F, 9.0F, 12.0F, 1.5F); return;
    case kSpread:
      switcher_rect(list, colour, cx - 7.25F, cy - 6.0F, 6.0F, 12.0F, 1.0F);
      switcher_rect(list, colour, cx + 1.25F, cy - 6.0F, 6.0F, 12.0F, 1.0F);
      return;
    default:
      // The strip's icon is three bars 2.2 px high and 4.6 px apart; the 1.1 is half a bar, which
      // centres the middle one on cy.
      for (int j = -1; j <= 1; ++j) switcher_rect(list, colour, cx - 5.5F, cy - 1.1F + 4.6F * j, 11.0F, 2.2F, 1.0F);
      return;
  }
}

}  // namespace

float page_badge_width(std::uint32_t page, std::uint32_t count, const DigitLabels& digits,
                       const text::TextLayout& slash) {
  // This must build the same text that draw_page_badge paints, or the pill would not fit it. Page
  // 0 of 12 measures "1/12".
  return digit_string_width(std::to_string(page + 1U) + "/" + std::to_string(count), digits, slash);
}

std::optional<Rect> page_badge_rect(const Rect& card, std::uint32_t page, std::uint32_t count,
                                    const CardNumberLabels& labels) {
  const float text = page_badge_width(page, count, labels.digits, labels.slash);
  // Written as a negated comparison so that a NaN width also yields no pill.
  if (!(text > 0.0F)) return std::nullopt;
  const float size = labels.text_size;
  const float height = 1.15F * size;
  const float width = text + size;
  // At a text size of 14 the pill is 16.1 px high and ends 8.4 px above the card's bottom, before
  // the corner is rounded to whole pixels.
  return Rect{std::round(card.x + (card.width - width) / 2.0F), std::round(card.y + card.height - height - 0.6F * size),
              width, height};
}

void draw_page_badge(gpu::DrawList& list, const Rect& card, std::uint32_t page, std::uint32_t count,
                     const CardNumberLabels& labels) {
  const std::optional<Rect> pill = page_badge_rect(card, page, count, labels);
  if (!pill) return;
  const float size = labels.text_size;
  // Undoes the text + size sum of page_badge_rect, which leaves half a font size of padding at
  // each end.
  const float text = pill->width - size;
  list.rects.push_back(
      gpu::rect_instance(kPageBadgeFill, pill->x, pill->y, pill->width, pill->height, pill->height / 2.0F));
  paint_digit_string(list, std::to_string(page + 1U) + "/" + std::to_string(count), labels.digits, labels.slash,
                     kCardWhite, frame_glyph_size(size), pill->x + (pill->width - text) / 2.0F,
                     pill->y + pill->height / 2.0F + 0.34F * size);
}

void draw_page_mode_switcher(gpu::DrawList& list, const Rect& card, std::uint8_t page_layout) {
  const auto buttons = page_mode_buttons(card);
  if (!buttons) return;
  const Rect& first = (*buttons)[0];
  // The 78 x 20 pill spans three adjoining 26 x 20 buttons, so its size has to change along with
  // page_mode_buttons.
  list.rects.push_back(gpu::rect_instance(kSwitcherPillFill, first.x, first.y, 78.0F, 20.0F, 6.0F));
  for (std::size_t i = 0; i < buttons->size(); ++i) {
    const Rect& b = (*buttons)[i];
    const bool active = i == page_layout;
    if (active) {
      list.rects.push_back(gpu::rect_instance(store::theme_palette()[kCardAccent], b.x + 2.0F, b.y + 2.0F, b.width - 4.0F,
                                              b.height - 4.0F, 6.0F));
    }
    draw_layout_icon(list, static_cast<std::uint8_t>(i), active ? kCardWhite : kInactiveIcon, b.x + b.width / 2.0F,
                     b.y + b.height / 2.0F);
  }
}

bool draw_paged_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& card, const Tab& tab,
                     std::string_view path, const PreviewLookup& lookup, const CardNumberLabels& labels) {
  if (!drawable_rect(card)) return false;
  // An unknown count becomes 0, which takes the single-page path: the current page is still tried,
  // but without badge or switcher.
  const std::uint16_t count = lookup.page_count(path).value_or(0);
  const PagedCard c{layers, layer, card, tab, path, lookup, quarter_turns_angle(tab.preview_rotation)};
  if (tab.page_layout == kStrip && count >= 2) {
    draw_page_strip(c, count, labels);
  } else if (tab.page_layout == kSpread && count >= 2) {
    draw_page_spread(c, count, labels);
  } else {
    draw_single_page(c, count, labels);
  }
  if (count >= 2) draw_page_mode_switcher(c.list(), card, tab.page_layout);
  // The strip waits for the page in view, the other layouts for the
  // current page.
  const std::uint32_t awaited = tab.page_layout == kStrip && count >= 2
                                    ? shown_page(tab, count, card, page_aspect(lookup, path))
                                    : tab.current_page;
  // The wait keeps the spinner from flashing up for pages that arrive within 0.3 seconds. In the
  // spread a missing right-hand page does not raise it, as just the current page is awaited.
  if (tab.pending_seconds >= kPageSpinnerWait && !lookup.page_texture(path, page_index_of(awaited))) {
    draw_spinner(c.list(), store::theme_palette()[kCardText], card.x + card.width / 2.0F, card.y + card.height / 2.0F,
                 tab.spinner_phase);
    return true;
  }
  return false;
}

}  // namespace quorin::ui
