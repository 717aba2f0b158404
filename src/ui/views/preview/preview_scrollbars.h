#pragma once

#include <cstdint>
#include <optional>

#include "preview/text/text_preview.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/preview/sheet_card_layout.h"

namespace quorin::ui {

// One scrollbar of a text or sheet card: 5 px thick, 2 px inside the card's
// edge, its thumb at least 24 px long; `range` is how far it scrolls.
struct PreviewScrollbar {
  Rect track{};
  Rect thumb{};
  float range = 0;
};

// A card's two bars; each is absent where its content fits.
struct PreviewScrollbars {
  std::optional<PreviewScrollbar> vertical;
  std::optional<PreviewScrollbar> horizontal;
  const std::optional<PreviewScrollbar>& by_axis(std::uint8_t axis) const { return axis == 0 ? vertical : horizontal; }
};

// The bars of a text card at `card` (window pixels) scrolled to
// (`scroll_x`, `scroll_y`): the vertical one down the card's right edge
// over its text height, the horizontal one along its bottom from after the
// line numbers. None when neither exists.
std::optional<PreviewScrollbars> text_card_scrollbars(const Rect& card, const preview::TextPreview& text,
                                                      float font_size, float digit_width, float scroll_x,
                                                      float scroll_y);

// The bars of a sheet card laid out as `layout`, along its grid.
std::optional<PreviewScrollbars> sheet_card_scrollbars(const SheetCardLayout& layout);

// The bar under the window point: 0 the vertical one (tested first), 1 the
// horizontal one.
std::optional<std::uint8_t> scrollbar_axis_at(const PreviewScrollbars& bars, float x, float y);

// Where along the bar's axis the pointer holds the thumb: its offset into
// the thumb when it lies on it, else half the thumb's length.
float scrollbar_grab(const PreviewScrollbar& bar, std::uint8_t axis, float x, float y);

// The scroll that puts the thumb under the pointer held at `grab`:
// t = (pointer − grab − track start) / (track length − thumb length), kept
// within 0..1, times the bar's range.
float scroll_from_scrollbar(const PreviewScrollbar& bar, std::uint8_t axis, float pointer, float grab);

}  // namespace quorin::ui
