#pragma once

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Every modal dialog shares one size rule: about 62 % of the window wide
// (480 to 760 px, never wider than the window less 4), at least as high as
// the golden ratio of its width or the content it asks for, at most 72 % of
// the window high, with the free height split 3 : 7 above and below.
Rect modal_rect(float window_width, float window_height, float content_height);

// Between the 44-px title band and the 60-px button band.
Rect modal_content_rect(const Rect& modal);

// A button's width for its label: 16 px each side, at least 96.
float modal_button_width(const text::TextLayout& label);

// Buttons are 30 px high, 16 px above the dialog's bottom. The primary one
// ends 20 px from the right edge; the secondary one sits 8 px to its left.
Rect modal_primary_button_rect(const Rect& modal, float width);
Rect modal_secondary_button_rect(const Rect& modal, float primary_width, float width);

}  // namespace quorin::ui
