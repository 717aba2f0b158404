#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

struct UiState;

// A details column dragged by its header: a bar where it now sits in the
// order, and the column itself following the pointer with its title (the
// header leaves the title of a dragged column to this).
void draw_column_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout,
                               const capture::ColumnMove& move, const store::ThemePalette& p,
                               std::uint16_t pixel_size);

// The column of a columns view that the open context menu acts on: the one
// showing the menu's folder in the menu's pane.
void draw_menu_column_highlight(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout,
                                const store::ThemePalette& p);

}  // namespace quorin::ui
