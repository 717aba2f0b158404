#pragma once

#include <cstdint>
#include <optional>

namespace quorin::ui {

struct UiState;

// Makes the layout with that id (none: no saved layout) the one the
// window shows; its Layouts rows follow on the next frame.
void set_active_layout(UiState& ui, std::optional<std::uint64_t> id);

}  // namespace quorin::ui
