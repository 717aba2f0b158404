#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "text/font_context.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/find/find_bar_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The page-number pill of a multi-page preview under a window point: its
// pane, the page it shows (from 0) and the page count.
struct PagePillHit {
  std::uint32_t pane_id = 0;
  std::uint32_t page = 0;
  std::uint16_t pages = 0;
};
std::optional<PagePillHit> page_pill_at(const UiState& ui, const Pane& pane, const PreviewOverlayPress& at);

// A press on the pill: while the go-to-page field is open on the pane it
// takes the caret at the point (`field_click`); otherwise the field opens
// holding the shown page (counted from 1), all of it selected. False when
// the press misses both.
bool press_page_pill(UiState& ui, text::FontContext& fonts, const Pane& pane, const PreviewOverlayPress& press,
                     const std::function<void(float, float)>& field_click);

}  // namespace quorin::ui
