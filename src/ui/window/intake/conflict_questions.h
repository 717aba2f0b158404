#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "text/font_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Name-clash questions of the file jobs reach the windows: a dialog whose
// job stopped waiting closes, and while no window shows one, the first job
// that waits with a question is asked in the window at `focused`. True for
// each window that changed.
std::vector<bool> sync_conflict_questions(std::span<UiState* const> windows, std::size_t focused,
                                          text::FontContext& fonts);

}  // namespace quorin::ui
