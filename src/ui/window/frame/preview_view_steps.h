#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The frame's preview steps after the requests.

// Icon grids showing thumbnails learn each decoded thumbnail's size into
// its entry (each side at most 0xFFFF), so the grid flows around the real
// aspect ratios; a tab with a changed entry lays itself out again.
void learn_thumbnail_sizes(UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout);

// A find running over one pane's text preview.
struct PreviewFind {
  std::uint32_t pane_id = 0;
  std::string path;
  std::string query;
};

// The text file each pane's panel shows: another file than the tab's text
// view remembers starts the view over at the top. Then it
// reads on while fewer than 251 loaded rows lie below the visible ones, or
// while a find with a query searches it in that pane, up to 1,000,000
// lines and 64 MiB.
void continue_shown_texts(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout,
                          const std::optional<PreviewFind>& find);

// Each pane's view of another file than it remembers starts over: a paged
// preview at its first page, a spreadsheet on its first sheet with no
// scroll and no cell selection.
void reset_per_file_views(UiState& ui, PreviewFrameMemory& memory);

}  // namespace quorin::ui
