#pragma once

#include <functional>
#include <optional>

#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Where a primary press on a pane lands, in window pixels, with the
// window's size.
struct PreviewOverlayPress {
  float x = 0;
  float y = 0;
  float window_w = 0;
  float window_h = 0;
};

// Before the pane handles a press: text and cell selections of previews
// are cleared unless the press lands on this pane's text or sheet panel;
// the find bar loses the keyboard to a press on the panel it searches and
// closes on a press elsewhere (or on another pane). True when something
// changed.
bool settle_preview_overlays(UiState& ui, const Pane& pane, const PreviewOverlayPress& press);

// A press on the find bar: the field takes the keyboard (`field_click`
// places its caret), a toggle turns its option over and searches again,
// the arrows step, the cross closes. None when the press misses the bar.
std::optional<bool> press_find_bar(UiState& ui, const Pane& pane, const PreviewOverlayPress& press,
                                   const std::function<void(float, float)>& field_click);

}  // namespace quorin::ui
