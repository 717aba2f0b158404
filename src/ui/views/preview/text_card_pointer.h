#pragma once

#include <cstdint>
#include <optional>

#include "preview/text/text_preview.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/text_card_layout.h"

namespace quorin::ui {

// The text position under the window point (x, y) on a text card at
// `card`, scrolled sideways by `scroll_x` and down by `scroll_y`, laid out exactly as the painter
// lays it out at the UI font size; none off the text.
std::optional<TextPosition> text_card_point(const Rect& card, const preview::TextPreview& text,
                                            const DigitLabels& digits, float scroll_x, float scroll_y, float x,
                                            float y);

// A press on a text card: the position under it, and whether it lies left
// of the text's start plus 4 px (the line numbers), where a press takes
// the whole line. None below the last line or off the card.
struct TextCardHit {
  TextPosition at{};
  bool before_text = false;
  bool operator==(const TextCardHit&) const = default;
};
std::optional<TextCardHit> text_card_hit(const Rect& card, const preview::TextPreview& text, const DigitLabels& digits,
                                         float scroll_x, float scroll_y, float x, float y);

// How a press selects: by its click count (1 a caret, 2 the word, 3 the
// line), or, with Shift over an existing selection, by extending it.
struct TextPress {
  TextCardHit hit{};
  bool shift = false;
  std::uint8_t clicks = 1;
};

// A press on a preview tab's text card starts a selection there and
// captures the pointer for it; false (nothing changes) for a tab that
// keeps no text selection or a press off the text.
bool press_text_card(Tab& tab, DragCapture& capture, std::uint32_t pane_id, const preview::TextPreview& text,
                     const std::optional<TextPress>& press);

// While the pointer is captured for a selection: the selection spans the
// pressed range and the character, word or line (by the capture's
// granularity) under `at`. True when it changed; a point off the text
// changes nothing.
bool drag_text_card(Tab& tab, const capture::TextSelection& selecting, const preview::TextPreview& text,
                    const std::optional<TextPosition>& at);

}  // namespace quorin::ui
