#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "plugins/tab_media.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// What the frame's preview steps keep of one tab from frame to frame: the
// icon grid's visible rows last asked for (first, end), the paged file its
// page view last showed, and what a plug-in plays for it (none while
// nothing plays).
struct TabPreviewMemory {
  std::optional<std::pair<std::size_t, std::size_t>> icon_range;
  std::string paged_item_path;
  std::unique_ptr<plugins::TabMedia> media;
};

// The window's record of it, by tab id. A tab that closes takes its record
// (and so its playback) with it at the next frame.
struct PreviewFrameMemory {
  std::unordered_map<std::uint64_t, TabPreviewMemory> tabs;
};

// The tab's record, none when the tab has none yet.
const TabPreviewMemory* tab_memory(const PreviewFrameMemory& memory, const fs::FileTab& tab);

// Drops the records of tabs the window no longer holds.
void forget_closed_tabs(PreviewFrameMemory& memory, const UiState& ui);

}  // namespace quorin::ui
