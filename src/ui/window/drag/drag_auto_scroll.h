#pragma once

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// How hard the pointer presses towards one end of a band [start, end]
// along one axis: -1..0 within `zone` of the start, 0..1 within it of the
// end, full at or beyond the band's edge; 0 in the middle, for an empty
// band or an empty zone.
float auto_scroll_edge_factor(float start, float end, float pointer, float zone);
// The zone at each end of a band: 1.5 lines, at most a third of the band.
float auto_scroll_zone(float band_length, float line);
// Pixels to scroll this frame: from 8 lines per second at the zone's edge,
// growing over 1.2 s of holding to the larger of 24 lines and 1.2 band
// lengths per second, times the factor.
float auto_scroll_amount(float factor, float dt, float hold_seconds, float band_length, float line);

// One frame of scrolling while a rubber band or a file drag holds the
// pointer near an edge: the pane of the band, or the one under a dragged
// file. A details or icons list scrolls up and down; the columns scroll
// sideways near the area's ends and the column under the pointer up and
// down; a file dragged near an end of the gallery's strip runs the strip
// on. A scrolled band keeps its anchor on the same content. `hold_seconds` counts how long the current
// scroll has run and is reset when nothing scrolls. True while it
// scrolls (another frame is wanted).
bool step_drag_auto_scroll(UiState& ui, const Rect& content, float dt, float& hold_seconds);

}  // namespace quorin::ui
