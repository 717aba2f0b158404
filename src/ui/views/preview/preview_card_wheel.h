#pragma once

#include "preview/text/text_preview.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/preview/sheet_card_layout.h"

namespace quorin::ui {

// A wheel step over a text card laid out in `card`: the view scrolls down
// for a negative dy, within the rows the text takes less the card's room.
// A step that leans sideways (or any vertical step while `sideways`, the
// wheel's chord asking for sideways scrolling) moves the view sideways
// instead, by dx or else by -dy, within the widest line less the room
// right of the line numbers (`digit_width`: their widest digit). False
// (the step goes on elsewhere) when the text fits that way.
bool text_card_wheel(TextViewMemory& view, const preview::TextPreview& text, const Rect& card, float font_size,
                     float digit_width, bool sideways, float dx, float dy);

// A wheel step over a spreadsheet card laid out as `layout`: sideways when
// the grid is wider than its room and the step leans sideways (or the
// chord asks for it), else downwards when it is taller. False when the grid
// fits the way the step goes.
bool sheet_card_wheel(SheetViewMemory& view, const SheetCardLayout& layout, bool sideways, float dx, float dy);

}  // namespace quorin::ui
