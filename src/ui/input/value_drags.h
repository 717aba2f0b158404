#pragma once

#include <optional>

#include "ui/rect.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// Smallest changes that count: a smaller one is not stored and asks for no
// repaint.
inline constexpr float kScrollChange = 0.01F;
inline constexpr float kSizeChange = 0.5F;

// Stores `next` in `value` when it differs by at least `threshold`; true
// then.
bool store_if_moved(float& value, float next, float threshold);

// The pointer moving a value held by the capture: a view's scrollbar thumb,
// the docked preview panel's edge, a columns-view column's or its preview
// column's width. Each value is clamped to its bounds and stored only when
// it moved by its threshold; true then. None when the capture is not one
// of these.
std::optional<bool> drag_value(UiState& ui, const Rect& content);

}  // namespace quorin::ui
