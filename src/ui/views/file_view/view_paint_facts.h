#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fs/watch/folder_images.h"
#include "gpu/icon_atlas.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/cut_items.h"
#include "ui/views/shared_labels/shared_labels.h"

namespace quorin::ui {

// The window's previews, renames and bars are handed over by reference and
// read by the views that draw them, which include their types.
class PreviewLookup;
struct PreviewFrameMemory;
struct PreviewPasswordPrompt;
struct PageJumpInput;
struct SheetSelectionBar;
struct FindBarState;
struct InlineRename;
struct BatchRenameSession;

// What a pane's file view painter reads of its window besides the pane:
// whether the pane holds the focus, the shared labels and icons, the cut
// items, the clock the Age column is drawn against, the renames running on
// the pane, the window's previews, and the pointer (where it is and what
// it holds).
struct ViewPaintFacts {
  bool focused = false;
  const SharedLabels& labels;
  const gpu::WindowIcons& icons;
  // Empty while no cut is pending.
  const CutQuery& cut_contains;
  // Unix seconds the Age column is drawn against, and the offset from UTC
  // that goes with them; none: the system clock (and its local offset).
  std::optional<std::int64_t> now;
  std::int64_t utc_offset = 0;
  // The inline editor over an item of this pane; none elsewhere.
  const InlineRename* rename = nullptr;
  // The batch-rename bar open on this pane's shown tab; none otherwise.
  const BatchRenameSession* batch = nullptr;
  // What the window holds decoded, as the frame looks it up.
  const PreviewLookup& previews;
  // What the window plays and keeps for its previews, by tab; and for a
  // preview tab, the item it follows.
  const PreviewFrameMemory* preview_memory = nullptr;
  std::optional<std::string> preview_item;
  const DragCapture& capture;
  // The terminal pane whose restart button the pointer is over.
  std::optional<std::uint32_t> terminal_restart_hover;
  float pointer_x = 0.0F;
  float pointer_y = 0.0F;
  // The pictures the window found inside folders, for their peek tiles;
  // none: folders show their icons.
  const fs::FolderImageTable* folder_images = nullptr;
  // The fields typed on a card: the password box of the focused pane's
  // item, and the go-to-page field with the page count of its pane's item.
  const PreviewPasswordPrompt* password = nullptr;
  const PageJumpInput* page_jump = nullptr;
  std::uint16_t page_jump_pages = 0;
  // The spreadsheet selection bar when it belongs to this pane.
  const SheetSelectionBar* sheet_bar = nullptr;
  // The find bar when it is open on this pane, and whether what it
  // searches may hold more than it searched.
  const FindBarState* find_bar = nullptr;
  bool find_incomplete = false;
};

}  // namespace quorin::ui
