#pragma once

#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/chrome/activity/activity_panel_input.h"

namespace quorin::ui {

struct UiState;

// A primary press on the open panel, which takes every press inside it (the
// value says whether something changed); none when the press is elsewhere.
// `command`: Go to opens a new tab behind the others.
std::optional<bool> activity_panel_press(UiState& ui, const ui::TabContext& ctx, const ActivityWindow& w, float x,
                                         float y, bool command, text::FontContext* fonts);

}  // namespace quorin::ui
