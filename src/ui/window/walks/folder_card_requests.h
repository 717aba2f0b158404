#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fs/watch/folder_images.h"
#include "preview/requests/preview_request.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A folder a view shows as a card of the pictures inside it.
struct FolderCard {
  std::string path;
  std::uint32_t counter = 0;  // which picture leads: the hover's counter, 0 when not hovered
  bool hovered = false;
  bool large = false;
  bool operator==(const FolderCard&) const = default;
};

// A tab's peek follows its hovered row: its leading picture starts over
// at the first when the hovered item is another than the one remembered.
void follow_hovered_row(Tab& tab);
// The same for every pane's active tab.
void track_folder_hovers(UiState& ui);

// The wheel over a hovered folder: in the first pane (tree order) whose
// active icons or gallery view's hovered item is a real folder with at
// least two pictures, each notch (`notches`, read only then; positive for
// wheel up) moves the leading picture one back for wheel up and on for
// wheel down, wrapping over the pictures, and cross-fades from the one
// before. False when no pane has such a folder.
bool step_folder_cover(UiState& ui, const std::function<std::int32_t()>& notches);

// The folder cards the panes show: an icon grid's visible folders (from
// its second level up; large in a grid of few HD icons), the settled
// gallery's item and filmstrip, and the panel's cursor folder. The item
// the pointer rests on carries its tab's hover counter.
std::vector<FolderCard> folder_cards(const UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout);

// The thumbnails of one card's pictures (`images` of the folder, in
// order): the leading one, in a large card also the ones at offsets
// 1, 2, 3, 4, -1 and -2 from it, in a hovered one those at 1 and -1 (its
// fan), each picture once; a hovered card also asks for its leading
// picture at full size.
void request_folder_card(std::vector<preview::PreviewRequest>& out, const FolderCard& card,
                         const std::vector<fs::FolderImage>& images);

// The frame's folder-card step: the hovers are tracked, cards whose folder
// was scanned ask for their pictures, the others are marked pending and
// handed to the scan in one request; every folder seen is kept in the
// window's list.
void request_folder_cards(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout);

}  // namespace quorin::ui
