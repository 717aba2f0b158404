#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/overlay/tooltip_content.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The tooltip over a folder's Size, Files or Folders cell in the details
// view, anchored on the cell: "Scanning…" until a complete walk of the
// folder was stored, then "Last scan" and when; then the
// column's figure in full ("Size  1,234,567 bytes (1.2 MB)", "Files  1,204",
// "Folders  38"). When its key equals `shown_key` only the key and anchor
// are filled.
std::optional<TooltipContent> folder_size_tooltip(const UiState& ui, const PaneLayout& layout, float pointer_x,
                                                  float pointer_y, std::optional<std::uint64_t> shown_key);

// Whether the pointer rests on such a cell, where that tooltip comes from.
bool over_folder_stats_cell(const UiState& ui, const PaneLayout& layout, float pointer_x, float pointer_y);

}  // namespace quorin::ui
