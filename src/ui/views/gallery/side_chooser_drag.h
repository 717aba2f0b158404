#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Dragging one of the gallery stage's side choosers moves its region (the
// thumbnail strip or the details panel) to another side: the chooser fans
// out while it is dragged, the side under the pointer is the fan's option
// there or else the stage edge nearest the pointer, a ghost shows where
// the region would go, and the release puts it there. Points are in the
// pane's coordinates; sides 0 bottom, 1 top, 2 left, 3 right.

// The stage edge nearest the point inside the stage; outside it, the edge
// the point lies furthest beyond. On a tie the first in side order.
std::uint8_t nearest_stage_side(const Rect& stage, float x, float y);

// How far a chooser has fanned out.
float chooser_fan(const Tab& tab, ChooserDragKind chooser);

// The side a drag of `chooser` points at: the fan option under the point
// while the fan is open, else the stage edge nearest it.
std::uint8_t chooser_target_side(const Tab& tab, ChooserDragKind chooser, const Rect& stage, float x, float y);

// The rect the dragged chooser's region would take on `side` (the strip
// fully out, the details panel shown); none without a chooser drag, for
// no side or when the region would get no room there.
std::optional<Rect> side_drag_ghost(const Tab& tab, std::uint8_t side, const Rect& area, float bottom);

// A pointer move while a chooser's button is held: nothing until the
// pointer is 6 px from the press; from then on the tab's chooser drag
// follows it. True when what shows changed.
bool drag_side_chooser(Tab& tab, capture::GallerySideChooser& press, const Rect& stage, float x, float y);

// Puts the chooser's region on `side`; the strip's gallery moves to the
// cursor when the strip changed sides. True when the side changed.
bool set_region_side(Tab& tab, ChooserDragKind chooser, std::uint8_t side);

// The release: a started drag puts the region on its target side; a
// press that never moved is a click on the button, which floats or docks
// the strip, or shows or hides the details panel. The drag ends. True when
// anything changed.
bool finish_side_chooser(Tab& tab, const capture::GallerySideChooser& press);

// Ends a chooser drag without moving anything (Escape, a lost release).
bool end_chooser_drag(Tab& tab);

// One frame of the fans: the dragged chooser's opens, the other closes;
// `k` is the frame's easing factor. True while one moves.
bool step_chooser_fans(Tab& tab, float k);

}  // namespace quorin::ui
