#pragma once

#include "ui/frame/preview_frame_memory.h"
#include "ui/panes/pane_layout.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// The frame's preview steps after the requests.

// Icon grids showing thumbnails learn each decoded thumbnail's size into
// its entry (each side at most 0xFFFF), so the grid flows around the real
// aspect ratios; a tab with a changed entry lays itself out again.
void learn_thumbnail_sizes(UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout);

// The text file each pane's panel shows reads on while the view nears the
// end of what is loaded (the cache's continuation rule).
void continue_shown_texts(UiState& ui, const PaneLayout& layout);

// A paged preview that moves to another file starts at its first page.
void reset_paged_views(UiState& ui, PreviewFrameMemory& memory);

}  // namespace quorin::ui
