#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fs/watch/folder_images.h"
#include "preview/preview_request.h"
#include "ui/frame/preview_frame_memory.h"
#include "ui/panes/pane_layout.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// A folder a view shows as a card of the pictures inside it.
struct FolderCard {
  std::string path;
  std::uint32_t counter = 0;  // which picture leads: the hover's counter, 0 when not hovered
  bool hovered = false;
  bool large = false;
  bool operator==(const FolderCard&) const = default;
};

// The folder cards the panes show: an icon grid's visible folders (from
// its second level up; large in a grid of few HD icons), the settled
// gallery's item and filmstrip, and the panel's cursor folder.
std::vector<FolderCard> folder_cards(const UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout);

// The thumbnails of one card's pictures (`images` of the folder, in
// order): the leading one, and in a large card also the ones at offsets
// 1, 2, 3, 4, -1 and -2 from it, each picture once; a hovered card also
// asks for its leading picture at full size.
void request_folder_card(std::vector<preview::PreviewRequest>& out, const FolderCard& card,
                         const std::vector<fs::FolderImage>& images);

// The frame's folder-card step: cards whose folder was scanned ask for
// their pictures, the others are marked pending and handed to the scan in
// one request; every folder seen is kept in the window's list.
void request_folder_cards(UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout);

}  // namespace quorin::ui
