#pragma once

#include <cstdint>
#include <vector>

#include "fs/listing/icon_key.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

// A file-type icon the window shows large, and the preview key its picture
// is kept under.
struct WantedFileIcon {
  fs::IconKey icon;
  std::uint64_t key = 0;
  bool operator==(const WantedFileIcon&) const = default;
};

// The large file-type icons the panes show this frame, each once: the
// panel's or preview column's current item, an icon grid's visible items
// (from its second level up), the gallery's item and filmstrip. Folders
// and icons already rendered or failed are left out.
std::vector<WantedFileIcon> wanted_file_icons(const UiState& ui, const PreviewFrameMemory& memory,
                                              const PaneLayout& layout);

}  // namespace quorin::ui
