#pragma once

#include <cstdint>
#include <optional>

#include "preview/text/text_preview.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/labels/digit_string.h"
#include "ui/views/panes/tab.h"
#include "ui/views/preview/text_card_layout.h"

namespace quorin::ui {

// The text position under the window point (x, y) on a text card at
// `card`, scrolled down by `scroll_y`, laid out exactly as the painter
// lays it out at the UI font size; none off the text.
std::optional<TextPosition> text_card_point(const Rect& card, const preview::TextPreview& text,
                                            const DigitLabels& digits, float scroll_y, float x, float y);

// A press on a preview tab's text card at `at` starts a selection there
// and captures the pointer for it; false (nothing changes) for a tab that
// keeps no text selection or a press off the text.
bool press_text_card(Tab& tab, DragCapture& capture, std::uint32_t pane_id, const std::optional<TextPosition>& at);

// While the pointer is captured for a selection: the selection runs from
// the press to `at` (set once it spans at least one byte). True when it
// changed; a point off the text changes nothing.
bool drag_text_card(Tab& tab, capture::TextSelection& selecting, const std::optional<TextPosition>& at);

}  // namespace quorin::ui
