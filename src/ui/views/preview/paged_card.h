#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// The labels and size numbers on a card are drawn with, shaped ahead.
struct CardNumberLabels {
  const DigitLabels& digits;
  const text::TextLayout& slash;
  float text_size = 14.0F;
};

// A paged document on a card in the tab's page layout: one page (zoomed,
// turned and panned as the tab holds it), a continuous strip or two pages
// side by side, with the page badge and the layout switcher once it has two
// pages or more. Pages not decoded yet show as placeholders of the page's
// shape. True when the loading spinner was drawn.
bool draw_paged_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& card, const Tab& tab,
                     std::string_view path, const PreviewLookup& lookup, const CardNumberLabels& labels);

// The width of "page + 1 / count" drawn from the digit labels.
float page_badge_width(std::uint32_t page, std::uint32_t count, const DigitLabels& digits,
                       const text::TextLayout& slash);

// Where that pill sits: centred at the card's bottom, as wide as its text
// and a font size more; none when the text takes no width.
std::optional<Rect> page_badge_rect(const Rect& card, std::uint32_t page, std::uint32_t count,
                                    const CardNumberLabels& labels);

// "page + 1 / count" on a dark pill centred at the card's bottom; nothing
// when the text takes no width.
void draw_page_badge(gpu::DrawList& list, const Rect& card, std::uint32_t page, std::uint32_t count,
                     const CardNumberLabels& labels);

// The three page-layout buttons on their pill, the tab's layout lit.
void draw_page_mode_switcher(gpu::DrawList& list, const Rect& card, std::uint8_t page_layout);

}  // namespace quorin::ui
