/*
 * Stores which saved layout is active and rebuilds no rows itself.
 */
#include "ui/sidebar/active_layout.h"

#include "ui/ui_state.h"

namespace quorin::ui {

void set_active_layout(UiState& ui, std::optional<std::uint64_t> id) { ui.active_layout = id; }

}  // namespace quorin::ui
