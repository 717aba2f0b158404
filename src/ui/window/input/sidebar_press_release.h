#pragma once

#include <chrono>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/window/input/pane_press.h"

namespace quorin::ui {

struct UiState;

// The release of a sidebar press-drag: a started row drag drops (a tag
// moved, a bookmark placed); one that never started is the row's click,
// or, as the second click on the same row within 450 ms, opens the tag
// editor or the bookmark rename. None when nothing was armed, else whether
// something changed.
// A dragged panel tab let go over the panes (`area`) opens there as a tab.
std::optional<bool> sidebar_press_drag_released(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts,
                                                const PaneArea& area, std::chrono::steady_clock::time_point now);

}  // namespace quorin::ui
