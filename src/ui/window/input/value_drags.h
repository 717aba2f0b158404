#pragma once

#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Smallest changes that count: a smaller one is not stored and asks for no
// repaint.
inline constexpr float kScrollChange = 0.01F;
inline constexpr float kSizeChange = 0.5F;

// Stores `next` in `value` when it differs by at least `threshold`; true
// then.
bool store_if_moved(float& value, float next, float threshold);

// The pane a capture works in, with the pointer in its coordinates; none
// when the pane or its place in the layout is gone.
struct DragPane {
  Pane& pane;
  Rect rect;
  float x = 0.0F;
  float y = 0.0F;
};
std::optional<DragPane> drag_pane(UiState& ui, const Rect& content, std::uint32_t pane_id);

// The gallery's value drags: the details panel's size and scrollbars, the
// strip's thickness and its scrub line, and the side a held side chooser
// is dragged to. None for other captures.
std::optional<bool> drag_gallery_value(UiState& ui, const Rect& content);

// The pointer moving a value held by the capture: a view's scrollbar
// thumb, the docked preview panel's edge, the info panel's divider, a
// columns-view column's or its preview column's width, and the gallery's.
// Each value is clamped to its bounds and stored only when it moved by its
// threshold; true then. None when the capture is not one of these.
std::optional<bool> drag_value(UiState& ui, const Rect& content);

}  // namespace quorin::ui
