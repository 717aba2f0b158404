#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The layout the window shows; a change marks the window's title for
// making anew.
void set_active_layout(UiState& ui, std::optional<std::uint64_t> id);

// "<layout> — quorin" while the window shows a named layout that still
// exists, else "quorin".
std::string window_title(const UiState& ui);

}  // namespace quorin::ui
