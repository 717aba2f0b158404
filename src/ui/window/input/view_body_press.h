#pragma once

#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/input/row_press.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The structural parts of a file tab's body, before its rows: the view's
// scrollbar, the gallery's and the columns view's own controls, the docked
// preview panel's splitter and body, and the details header (a column
// edge resizes, or fits the column on a double click; a header cell arms a
// column move). The preview panel's own controls come before the panel's
// body (`preview_memory` holds the tab's playback; none: no such presses).
// None when the press goes on to the rows.
std::optional<bool> press_on_view_body(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press,
                                       PreviewFrameMemory* preview_memory);

}  // namespace quorin::ui
