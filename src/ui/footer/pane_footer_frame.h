#pragma once

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/panes/pane_layout.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// Panes whose footer is revealed less than this get no footer painting.
inline constexpr float kFooterShownReveal = 0.01F;

// The footer row (and rename bar) of the pane at `rect`, in layer 0.
void paint_pane_footer(gpu::FrameLayers& layers, const UiState& ui, const PaneRect& rect,
                       const store::ThemePalette& palette);

// The footer controls and their pop-overs of the pane at `rect` while its
// footer shows, in layer 1.
void paint_pane_footer_controls(gpu::FrameLayers& layers, const UiState& ui, const PaneRect& rect,
                                const store::ThemePalette& palette);

}  // namespace quorin::ui
