#pragma once

#include <cstdint>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A drop into the window is about to start a paste: the token it carries,
// which the window now waits for (a newer paste takes the place of one
// still awaited).
std::uint64_t await_paste(UiState& ui);

}  // namespace quorin::ui
