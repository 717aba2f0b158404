#pragma once

#include <cstdint>
#include <optional>

#include "text/font_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/tab_mark_slot.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// "New preview tab from here": the chooser opens for the pane the menu was
// opened on, one label per pane, with the hover cleared. False when that
// pane is gone.
bool start_preview_placement(UiState& ui, text::FontContext& fonts, std::optional<std::uint32_t> source_pane);

// The pointer moved while the chooser is up: the target under it is lit.
// True when the target (or, for a divider, the pointer along it) changed.
bool preview_placement_hover(UiState& ui, const PaneArea& area, float x, float y);

// A press ends the chooser. On a target, while the source pane is still
// there, a preview tab following that pane is placed: the pane's last tab,
// a pane split off on the chosen half, or a pane inserted at the divider;
// the receiving pane takes the focus and the activity log records it by
// its group number. The source pane's details or icons tab is marked as
// feeding the preview (its mark kept in `marks`); when that put its shown
// details panel aside, the entry says so and its toast offers the Undo.
// True: the press is taken.
bool preview_placement_press(UiState& ui, const ui::TabContext& ctx, TabMarkSlot& marks, const PaneArea& area, float x,
                             float y);

}  // namespace quorin::ui
