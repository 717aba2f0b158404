#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/font_context.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/preview/find/find_bar_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The find bar of a window, over the text or spreadsheet preview of one
// pane. Rectangles and points are window pixels.

// Opens the bar on the focused pane when it previews a text or a
// spreadsheet (the preview's selected text, when there is one, becomes
// the query), or gives an open bar the keyboard with its text selected.
// False when there is nothing to search.
bool focus_find_bar(UiState& ui, text::FontContext& fonts);

// Closes the bar; true when it was open.
bool close_find_bar(UiState& ui);

// Whether the searched content may hold more than was searched: a text not
// all loaded, a sheet with rows or columns not loaded.
bool find_has_more(const UiState& ui, std::uint32_t pane_id);

// Runs the search when something changed (the query, the options, the
// content or what loaded since); closes the bar when its pane or item went
// away. True when the bar or its matches changed.
bool find_bar_search(UiState& ui, float window_w, float window_h);

// Moves the current match by `step` (wrapping) and scrolls to it; false
// without matches.
bool find_bar_step(UiState& ui, int step, float window_w, float window_h);

// Scrolls the pane's text or spreadsheet preview to the current match.
void scroll_to_match(UiState& ui, float window_w, float window_h);

// The preview panel the bar searches on that pane, and the bar's layout
// over it.
std::optional<Rect> find_bar_text_hit(const UiState& ui, std::uint32_t pane_id, float window_w, float window_h);
std::optional<FindBarLayout> find_bar_layout_on(const UiState& ui, std::uint32_t pane_id, float window_w,
                                                float window_h);

// What of the bar lies under the point; None unless the bar is open on the
// pane and exists.
FindBarPart find_bar_hit(const UiState& ui, std::uint32_t pane_id, float window_w, float window_h, float x, float y);

}  // namespace quorin::ui
