#pragma once

#include <memory>

#include "text/font_context.h"
#include "ui/frame/collect_frame.h"
#include "ui/panes/pane_texts.h"

namespace quorin::app {

// The fixed texts the pane painters draw, shaped with the UI font.
std::shared_ptr<const ui::PaneTexts> shape_pane_texts(text::FontContext& fonts);

// The painters a window's frame is composed with, in their hooks.
ui::FramePainters window_painters(std::shared_ptr<const ui::PaneTexts> texts);

// The colour roles of the active theme that composition itself uses.
ui::FrameTheme frame_theme();

}  // namespace quorin::app
