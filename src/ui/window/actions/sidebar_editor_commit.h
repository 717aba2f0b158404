#pragma once

#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// Commits whichever sidebar input is open, as `commit_sidebar_input` does;
// a layout saved from "(Current Layout)" becomes the window's layout.
// False when none was open.
bool commit_sidebar_editor(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
