#pragma once

#include <optional>

#include "ui/kit/geometry/pane_area.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/text_routing/text_focus.h"

namespace quorin::ui {

// The window x where the kind's text starts, from its owner's geometry;
// none when the input is not shown.
std::optional<float> focused_field_text_x(const TextRouting& r, TextFocusKind kind, const PaneArea& area);

// A click into the kind's field at (x, y): unless the field composes, caret
// and anchor go to the character under the point and pointer moves start
// extending the selection. The input becomes the last clicked one.
void text_field_click(const TextRouting& r, TextFocusKind kind, const PaneArea& area, float x, float y);
// A pointer move while the last clicked field selects: its caret follows the
// pointer (the anchor stays). True when it took the move, which then
// touches no other hover state; false when no field selects.
bool text_field_drag(const TextRouting& r, const PaneArea& area, float x, float y);
// The primary release: the last clicked input is forgotten and its field
// stops selecting. True when a field was selecting.
bool end_text_field_drag(const TextRouting& r);

// Where the input method shows its candidates for the kind's field, in
// logical pixels: beside the caret (a column 2 px wide), or the whole
// editor for the rename editors. None when the input is not shown.
std::optional<Rect> text_field_ime_area(const TextRouting& r, TextFocusKind kind, const PaneArea& area);

}  // namespace quorin::ui
