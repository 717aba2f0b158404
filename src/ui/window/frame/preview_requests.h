#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "preview/requests/preview_request.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// An icon grid whose visible items differ from the range kept for its tab.
struct IconRangeNote {
  std::uint32_t pane_id = 0;
  std::size_t first = 0;
  std::size_t end = 0;
  bool operator==(const IconRangeNote&) const = default;
};

// What the window shows of files this frame, as decode requests in pane
// order: per pane the preview tab's file, or the icon grid's thumbnails,
// the item the docked panel, the gallery stage or the columns view's
// preview column shows, and the filmstrip's thumbnails. Nothing is asked
// of thumbnails inside archives; plug-in thumbnails wait for an icon grid
// that stopped scrolling, and a gallery still gliding asks for nothing.
struct FramePreviewRequests {
  std::vector<preview::PreviewRequest> requests;
  std::vector<IconRangeNote> icon_ranges;
};
FramePreviewRequests build_preview_requests(const UiState& ui, const PreviewFrameMemory& memory,
                                            const PaneLayout& layout);

// The frame's request step: builds the requests, notes the texts wanted,
// writes the icon ranges back, puts the grid's 2048-px prefetches last and
// hands every request to the scheduler, then trims the text cache.
void request_window_previews(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout);

}  // namespace quorin::ui
