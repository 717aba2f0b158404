#pragma once

#include <cstdint>
#include <vector>

#include "fs/listing/icon_key.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The size file-type pictures outside the gallery are rendered at.
inline constexpr std::uint32_t kFileIconPx = 256;

// A file-type icon the window shows large, the preview key its picture is
// kept under and the size it is rendered at.
struct WantedFileIcon {
  fs::IconKey icon;
  std::uint64_t key = 0;
  std::uint32_t px = kFileIconPx;
  bool operator==(const WantedFileIcon&) const = default;
};

// The large file-type icons the panes show this frame, each once per size:
// the panel's or preview column's current item, an icon grid's visible
// items (from its second level up) at `kFileIconPx`; the gallery's item and
// filmstrip, folders too, at the size they are drawn. Icons already
// rendered or failed are left out.
std::vector<WantedFileIcon> wanted_file_icons(const UiState& ui, const PreviewFrameMemory& memory,
                                              const PaneLayout& layout);

}  // namespace quorin::ui
