#pragma once

#include <optional>

#include "ui/views/panes/tab_context.h"
#include "ui/window/input/row_press.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/panes/preview_panel_split.h"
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

// The docked preview panel's divider: its inner edge (the top of a bottom
// panel, the bottom of a top one, the right of a left one, the left of a
// right one). `vertical`: the divider runs up and down, at x = position.
struct PreviewSplitEdge {
  bool vertical = false;
  float position = 0;
};
std::optional<PreviewSplitEdge> preview_split_grab(const Tab& tab, const PanelSplit& split);
// Within 4 px of the divider, along the panel's extent.
bool preview_split_handle_hit(const Tab& tab, const PanelSplit& split, float x, float y);

// The divider above the bottom info panel: a press within 4 px of its y
// (inclusive), with x inside the content's width, grabs it at the offset
// it answers; none while the panel is hidden.
std::optional<float> info_divider_grab(bool panel_shown, float content_width, float divider_y, float x, float y);

}  // namespace quorin::ui
