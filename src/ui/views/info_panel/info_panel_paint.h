#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "fs/listing/dir_entry.h"
#include "fs/watch/folder_images.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/preview/find/find_bar_state.h"
#include "ui/kit/labels/tab_label.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/preview/sheet_selection_bar.h"

namespace quorin::ui {

// The item an info panel shows large: its path (what the decodes read),
// the path its sheets are kept under, whether it is a folder, and, for an
// item of a listed folder, its shaped name and detail labels.
struct InfoPanelItem {
  std::string_view path;
  std::string_view key_path;
  bool is_folder = false;
  const TabLabel* name = nullptr;
  const TabLabel* type = nullptr;
  const TabLabel* size = nullptr;
  const TabLabel* modified = nullptr;
  // The "View plugins" button may show under the status.
  bool allows_suggestion = true;
};

// What the panel reads of its window besides the tab.
struct InfoPanelWindow {
  const SharedLabels& labels;
  const gpu::WindowIcons& icons;
  const PreviewLookup& lookup;
  // The tab's text and sheet views (scroll, sheet) and what plays for it;
  // none before its first frame.
  const TabPreviewMemory* kept = nullptr;
  float font_size = 14.0F;
  float pointer_x = 0.0F;
  float pointer_y = 0.0F;
  // The pictures the window found inside folders: a folder it scanned is
  // shown as their tile. None: folders show their icon.
  const fs::FolderImageTable* folder_images = nullptr;
  // The window's selection bar when it belongs to this pane's sheet.
  const SheetSelectionBar* sheet_bar = nullptr;
  // The find bar when it searches this panel's item: its matches are lit.
  const FindBarState* find = nullptr;
  // The axis (0 vertical, 1 horizontal) of this panel's text or sheet
  // scrollbar the pointer holds: its thumb shows held.
  std::optional<std::uint8_t> held_scrollbar{};
};

// The info panel in `panel` (window pixels): the item's preview by the
// first that applies (a plug-in's live picture, pages, the full picture,
// its thumbnail, else its icon with a spinner, the status or a message),
// the rule, the details strip, and the player bar or play button. With
// `divider` a 1-px line runs down its left edge (the columns view).
// Painting shapes nothing: a message not shaped for this size yet is
// handed to the tab's pending slot and shows from the next frame.
void draw_info_panel(gpu::FrameLayers& layers, std::size_t layer, const Tab& tab,
                     const std::optional<InfoPanelItem>& item, const InfoPanelWindow& window, const Rect& panel,
                     bool divider);

// The panel's item for entry `entry` of the tab, with its shaped labels;
// none past the entries.
std::optional<InfoPanelItem> info_item_of_entry(const Tab& tab, std::size_t entry);

// What the status line says of an item: 255 nothing, 3 a plug-in could
// preview it, 4 no preview.
std::uint8_t preview_status(bool is_folder, bool no_preview, std::string_view path);

// The "View plugins" button of the panel in `panel` for the tab's item; none
// where the panel shows no such button.
std::optional<Rect> info_panel_action_rect(const Tab& tab, const InfoPanelItem& item, const InfoPanelWindow& window,
                                           const Rect& panel);

}  // namespace quorin::ui
