#pragma once

#include <cstdint>

#include "ui/window/state/hover_marks.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Which resize arrow applies at the pointer.
enum class ResizeAxis : std::uint8_t { EastWest = 0, NorthSouth = 1, None = 2 };

// The resize arrow the pointer shows: the axis of the drag under way (a
// divider, a column, a panel edge), else of the divider, panel edge or
// column edge under the pointer.
ResizeAxis resize_cursor_axis(const UiState& ui, const PaneArea& area);

// The pointer shape for the window, by the first rule that applies: a
// closed hand while something is dragged, a hand over toasts, menu rows,
// dialog buttons and clickable controls, the resize arrows, the I-beam
// over text fields, previewed text and a sheet's cell bar and during text
// selection, else the arrow.
CursorIcon cursor_icon_for(const UiState& ui, const PaneArea& area);

// Records `icon` as the window's shape; true when it differs from the last
// one recorded, which is when the caller shows it.
bool note_cursor_icon(UiState& ui, CursorIcon icon);

}  // namespace quorin::ui
