#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Where a drag of exactly one real file would be shown in a preview: the
// body (below the header band) of the pane under the pointer when its
// active tab is a preview, with the pane's id; none otherwise. `content`
// is the window's pane area.
std::optional<std::pair<Rect, std::uint32_t>> preview_drop_zone(const UiState& ui, bool is_item_drag,
                                                                std::size_t item_count, std::string_view first_item,
                                                                const Rect& content);

}  // namespace quorin::ui
