#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/kit/text_input/text_focus_kind.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Where a pane's card fields are anchored for a window of this logical
// size: the pane's top-left corner and the preview panel of its active tab
// (window pixels). None when the pane is not laid out or shows no panel.
struct CardFieldAnchor {
  float x = 0;
  float y = 0;
  Rect panel;
};
std::optional<CardFieldAnchor> card_field_anchor(const UiState& ui, std::uint32_t pane_id, float window_w,
                                                 float window_h);

// The text area of a card field (PreviewPassword: the password box less
// 8 px on each side; PageJump: the page field less 8 px on its right) as
// the painter places it; none while that field is not open.
std::optional<Rect> card_field_text_area(const UiState& ui, TextFocusKind kind, float window_w, float window_h);

}  // namespace quorin::ui
