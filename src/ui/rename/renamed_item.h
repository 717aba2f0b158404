#pragma once

#include <string_view>

namespace quorin::ui {

struct UiState;
struct Pane;

// The path whose name the inline rename editor covers in this pane's view:
// the editor sits in the focused pane only. Empty when nothing is renamed
// there.
std::string_view renamed_item_in(const UiState& ui, const Pane& pane);

}  // namespace quorin::ui
