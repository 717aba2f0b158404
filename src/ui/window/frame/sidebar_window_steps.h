#pragma once

#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"

namespace quorin::ui {

struct UiState;

// The sidebar's part of the frame preparation, in order; true while the
// loading spinner turns or dragged-aside tabs and rows still slide.
bool prepare_sidebar_frame(UiState& ui, text::FontContext& fonts, const SidebarStepInputs& in);

}  // namespace quorin::ui
