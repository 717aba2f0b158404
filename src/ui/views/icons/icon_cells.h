#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/cut_items.h"
#include "ui/views/file_view/tab.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/preview/preview_lookup.h"
#include "fs/watch/folder_images.h"

namespace quorin::ui {

struct BatchRenameSession;

// A thumbnail ready to draw in place of an item's icon.
struct ReadyThumbnail {
  std::uint64_t texture_key = 0;
  float width = 0.0F;
  float height = 0.0F;
};
// The view's thumbnails by entry index; empty: every item shows its icon.
using ThumbnailLookup = std::function<std::optional<ReadyThumbnail>(std::size_t entry)>;
// What the icons view hands its cell painters.
struct IconCellsArgs {
  std::size_t layer = 0;
  const Tab& tab;
  const ui::GridLayout& layout;
  ui::IconCellMetrics cell;
  float area_x = 0.0F;
  float area_y = 0.0F;
  float scroll = 0.0F;
  RowColours colours;
  const CutQuery& cut;
  const gpu::WindowIcons* icons = nullptr;  // none: no icons
  const ThumbnailLookup& thumbnails;
  const SharedLabels& labels;
  std::uint16_t pixel_size = 14;
  float spacing = 1.0F;
  // The item renamed in place in this view: its name is left to the
  // editor drawn over it. Empty: none.
  std::string_view renaming{};
  // The batch-rename bar open on this tab: items it renames show their new
  // names. None while it is closed.
  const BatchRenameSession* batch = nullptr;
  // Items gliding into new slots are drawn on their way. None: every item
  // in its slot.
  const ItemMoves* moves = nullptr;
  // Folders the window found pictures in are drawn as peek tiles through
  // these, a hovered one fanning out within the view's room. None: every
  // folder shows its icon.
  const PreviewLookup* lookup = nullptr;
  const fs::FolderImageTable* folder_images = nullptr;
  float fan_width = 0.0F;
  float fan_height = 0.0F;
};

// The top-left corner of item i's cell on screen, where it is drawn on its
// way to its slot.
ui::GridPoint grid_cell_origin(const IconCellsArgs& a, std::size_t i);

// Uniform icon cells of items [first, end): background, icon, name below
// it, thumbnails over the icons (each in its own clip), check boxes.
void draw_grid_cells(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t first, std::size_t end);
// Cells of a justified, masonry or mosaic arrangement: the picture fills
// the cell less the name's room below it.
void draw_arranged_cells(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t first, std::size_t end);
// The smallest levels: rows with a 16-px icon and the name beside it.
void draw_icon_list_rows(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t first, std::size_t end);

}  // namespace quorin::ui
