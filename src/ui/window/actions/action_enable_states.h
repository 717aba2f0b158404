#pragma once

#include <cstdint>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The bits of `action_enable_states`.
namespace enable_bits {
inline constexpr std::uint32_t kSelectionActions = 1U << 0;  // a real folder, not an archive or the Trash, with a selection or cursor
inline constexpr std::uint32_t kCanGoBack = 1U << 1;
inline constexpr std::uint32_t kCanGoForward = 1U << 2;
inline constexpr std::uint32_t kFolderTab = 1U << 3;
inline constexpr std::uint32_t kClipboardHasFiles = 1U << 4;
inline constexpr std::uint32_t kAbsoluteLocation = 1U << 5;
}  // namespace enable_bits

// Which of the focused tab's actions can run now, as the bits above.
std::uint32_t action_enable_states(const UiState& ui);

}  // namespace quorin::ui
