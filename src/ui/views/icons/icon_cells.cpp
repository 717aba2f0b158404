/*
 * Paints ranges of items into the frame's layers, as uniform grid cells, arranged cells or compact
 * list rows. For each row, `cell_item` gathers the entry, its shaped name and its state, and rows
 * it cannot resolve are skipped. Grid and arranged cells share `draw_cells`, which gets the
 * geometry from a callback and works in passes: fills, icons and names, then thumbnails, then
 * folder tiles, then check boxes. List rows have their own loop, with thumbnails held back to its
 * end. Screen positions come from `grid_cell_origin`, so gliding and scrolling affect the three
 * forms alike.
 */
#include "ui/views/icons/icon_cells.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fs/archives/archive_browsable.h"
#include "ui/views/file_view/shaped_row.h"
#include "gpu/shapes.h"
#include "store/tags/shared_tags.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/views/details/details_rows.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/details/row_icons.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/icons/icon_cell_geometry.h"
#include "ui/views/icons/item_picture.h"
#include "ui/views/peek/folder_peek_tile.h"
#include "ui/views/rename/batch_preview_name.h"

namespace quorin::ui {
namespace {

// What a cell shows of its item.
struct CellItem {
  // Borrowed from the tab's entries, as `shaped` is from its row cache, so a CellItem must not
  // outlive a change to either.
  const fs::DirEntry* entry = nullptr;
  // Null when the row cache has no shaped row for this entry.
  const ui::ShapedRow* shaped = nullptr;
  // Index into the tab's entries, not its rows; the row cache and the thumbnail lookup go by this
  // one.
  std::size_t entry_index = 0;
  bool selected = false;
  bool cursor = false;
  bool hovered = false;
  bool renamed = false;  // its name is being edited over it
  // Alpha factor from the cut query, applied to the icon, thumbnail, name and marks but not to the
  // cell's fill.
  float fade = 1.0F;
};

std::optional<CellItem> cell_item(const IconCellsArgs& a, std::size_t i) {
  const Tab& tab = a.tab;
  // Both steps are bounds-checked, the row and then the entry it points to, so a row list that
  // does not match the entries costs a skipped item and not a bad read.
  if (i >= tab.rows.size() || tab.rows[i].entry >= tab.entries.size()) {
    return std::nullopt;
  }
  const std::size_t e = tab.rows[i].entry;
  const fs::DirEntry& entry = tab.entries[e];
  // Selection, cursor, renaming and cut state are matched by path and so follow an item when rows
  // are reordered; hover is matched by row number. The check for an empty `renaming` keeps "none"
  // from matching an entry whose path is empty.
  return CellItem{.entry = &entry,
                  .shaped = e < tab.row_cache.size() ? tab.row_cache[e].get() : nullptr,
                  .entry_index = e,
                  .selected = tab.selection.contains(entry.path),
                  .cursor = tab.cursor == entry.path,
                  .hovered = tab.hovered_row == i,
                  .renamed = !a.renaming.empty() && entry.path == a.renaming,
                  .fade = cut_item_alpha(a.cut, entry.path)};
}

std::optional<gpu::Color> cell_fill(const IconCellsArgs& a, const CellItem& item) {
  // The order is the priority: a selected item under the cursor and the pointer gets the selected
  // colour alone, since one fill is returned.
  if (item.selected) return a.colours.selected;
  if (item.cursor) return a.colours.cursor;
  // The item under the pointer takes the same wash as a hovered strip
  // item of the gallery.
  if (item.hovered) return store::theme_palette()[store::PaletteEntry::accent_wash];
  return std::nullopt;
}

// The item's name, or its batch-rename preview, and its colour at the
// item's fade; no layout while the row is not shaped.
ShownItemName cell_name(const IconCellsArgs& a, const CellItem& item) {
  const gpu::Color own = item.entry->is_folder ? a.colours.folder_name : a.colours.file_name;
  const text::TextLayout* shaped = item.shaped != nullptr ? item.shaped->name.layout.get() : nullptr;
  ShownItemName name = shown_item_name(a.batch, item.entry->path, shaped, own, own);
  name.colour = gpu::scale_alpha(name.colour, item.fade);
  return name;
}

void push_icon(gpu::DrawList& list, const IconCellsArgs& a, const fs::IconKey& key, const CellItem& item,
               const Rect& square) {
  if (a.icons != nullptr) draw_item_icon(list, *a.icons, key, square, item.fade);
}

// The tag dots and archive mark after a cell's name, at the item's fade.
void draw_name_marks(gpu::DrawList& list, const IconCellsArgs& a, const CellItem& item, const store::TagColors& tags,
                     bool archive, const NameMarks& at, float centre_y) {
  if (tags.count > 0) {
    draw_tag_dots(list, tags, store::theme_palette()[store::PaletteEntry::bg_content], at.dots_x, centre_y, item.fade);
  }
  if (archive) draw_archive_mark(list, gpu::scale_alpha(a.colours.detail, item.fade), at.mark_x, centre_y);
}

// The name under a picture: centred with its marks when it fits, else
// from 4 px in and cut with the ellipsis; its tag dots and archive mark
// follow it.
void draw_cell_name(gpu::DrawList& list, const IconCellsArgs& a, const CellItem& item, float x, float width,
                    float text_top) {
  const ShownItemName shown = cell_name(a, item);
  // Without a layout the tag dots and archive mark are left out as well, because their places
  // follow from the name's width.
  if (shown.layout == nullptr) return;
  const text::TextLayout& name = *shown.layout;
  const float baseline = text_top + kCellNameBaseline;
  const bool archive = fs::archive_browsable(*item.entry);
  const store::TagColors tags = store::path_tag_colors(item.entry->path);
  const CellNameLine line = cell_name_line(x, width, text::text_width(name), tags.count, archive);
  if (line.fits) {
    draw_text_buffer(list, name, shown.colour, a.pixel_size, line.name_x, baseline);
  } else {
    draw_text_truncated(list, name, item_ellipsis(a.tab, a.labels), shown.colour, a.pixel_size, line.name_x,
                        line.marks.name_room, baseline);
  }
  // The marks are centred 9 px below the text top, about 4 px above the baseline, which lies 12.96
  // px below it.
  draw_name_marks(list, a, item, tags, archive, line.marks, text_top + 9.0F);
}

void draw_thumbnail(gpu::FrameLayers& layers, std::size_t layer, const ReadyThumbnail& t, const Rect& box,
                    float fade) {
  draw_fitted_thumbnail(layers, layer, t, box, fade);
}

std::optional<ReadyThumbnail> thumbnail_of(const IconCellsArgs& a, const CellItem& item) {
  // The lookup may be an empty std::function, and calling one throws, so it is tested first.
  return a.thumbnails ? a.thumbnails(item.entry_index) : std::nullopt;
}

// The picture of a cell: the icon square of a grid cell, the picture box
// of an arranged one.
struct CellBox {
  // Takes the fill and the check box, and sets the width the name is centred in.
  Rect cell;
  Rect picture;  // the thumbnail is fitted into this
  Rect icon;     // the icon and its square
  float text_top = 0.0F;
};

// A folder cell is drawn as a peek tile when it is a real folder the
// window found pictures in, from the grid's second level up.
bool shows_peek(const IconCellsArgs& a, const CellItem& item) {
  // Cheap tests come first, and the null checks must precede the table search below. A folder
  // missing from the table and one with an empty list both keep their icon.
  if (a.lookup == nullptr || a.folder_images == nullptr || a.tab.icon_level < 1) return false;
  if (!item.entry->is_folder || !fs::is_real_folder_entry(*item.entry)) return false;
  const auto found = a.folder_images->find(item.entry->path);
  return found != a.folder_images->end() && !found->second.empty();
}

void draw_peek_tile(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t row, const CellItem& item,
                    const std::vector<std::string>& children, const Rect& square) {
  // The peek state is asked for by row number, unlike thumbnails, which go by entry index. The
  // fan's bounds are the view's room, not the cell's.
  draw_folder_peek_tile(layers, a.layer,
                        PeekTile{.children = children,
                                 .state = folder_peek_state(a.tab, row),
                                 .tile = square,
                                 .alpha = item.fade,
                                 .bound_width = a.fan_width,
                                 .bound_height = a.fan_height},
                        *a.lookup,
                        PeekDigits{.digits = a.labels.digits,
                                   .slash = a.labels.slash,
                                   .glyph_size = a.pixel_size,
                                   .font_size = a.labels.font_size});
}

// `box_of` is called anew in each pass, so it must give the same box for the same row throughout
// one call. `background_inset` shrinks the fill on each side: 2 px turns a 120-px cell into a
// 116-px fill starting 2 px in.
void draw_cells(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t first, std::size_t end,
                const std::function<CellBox(std::size_t)>& box_of, float background_inset) {
  gpu::DrawList& list = layers.layers[a.layer];
  // The end is cut to the row count before the range test, so a range lying wholly past the last
  // row returns here, before any icon keys are requested.
  end = std::min(end, a.tab.rows.size());
  if (first >= end) return;
  // Keys are numbered from `first`, hence `keys[i - first]` below. Without an icon atlas the
  // vector stays empty, and the size check then suppresses the icons.
  const std::vector<fs::IconKey> keys = a.icons != nullptr ? row_icon_keys(a.tab, first, end) : std::vector<fs::IconKey>{};
  for (std::size_t i = first; i < end; ++i) {
    const std::optional<CellItem> item = cell_item(a, i);
    if (!item) continue;
    const CellBox b = box_of(i);
    if (const auto fill = cell_fill(a, *item)) {
      const float d = background_inset;
      list.rects.push_back(
          gpu::rect_instance(*fill, b.cell.x + d, b.cell.y + d, b.cell.width - 2 * d, b.cell.height - 2 * d, 6));
    }
    // The icon is left out when a later pass draws a picture in its place. The thumbnail lookup is
    // asked again in that pass and has to give the same answer, or the item would show both
    // pictures or none.
    if (i - first < keys.size() && !thumbnail_of(a, *item) && !shows_peek(a, *item)) {
      push_icon(list, a, keys[i - first], *item, b.icon);
    }
    // Skipping the call also leaves out the item's tag dots and archive mark while its name is
    // being edited.
    if (!item->renamed) draw_cell_name(list, a, *item, b.cell.x, b.cell.width, b.text_top);
  }
  // Thumbnails wait until the fills, icons and names of the whole range are in, and take the
  // picture box, which in an arranged cell is usually larger than the icon square.
  for (std::size_t i = first; i < end; ++i) {
    const std::optional<CellItem> item = cell_item(a, i);
    if (!item) continue;
    if (const auto t = thumbnail_of(a, *item)) {
      draw_thumbnail(layers, a.layer, *t, box_of(i).picture, item->fade);
    }
  }
  // Folders as tiles of the pictures inside them, after every label.
  for (std::size_t i = first; i < end; ++i) {
    const std::optional<CellItem> item = cell_item(a, i);
    if (item && shows_peek(a, *item)) {
      draw_peek_tile(layers, a, i, *item, fs::folder_children_of(*a.folder_images, item->entry->path),
                     box_of(i).icon);
    }
  }
  // Check boxes come last because they overlap pictures: an arranged picture starts at the cell's
  // corner, and the box sits 5 px inside it.
  for (std::size_t i = first; i < end; ++i) {
    const std::optional<CellItem> item = cell_item(a, i);
    // The hovered item shows its empty check box where a press toggles it.
    if (item && (item->selected || item->hovered)) {
      const Rect c = box_of(i).cell;
      // The layer is looked up again by index instead of through `list`, which was taken before
      // calls that receive the whole of `layers`.
      draw_check_box(layers.layers[a.layer], item->selected, c.x + 5.0F, c.y + 5.0F, 14.0F);
    }
  }
}

}  // namespace

ui::GridPoint grid_cell_origin(const IconCellsArgs& a, std::size_t i) {
  ui::GridPoint o = a.layout.item_origin(i);
  // Moves are applied in layout coordinates, before area, spacing and scroll are added, so
  // scrolling during a glide shifts the item without disturbing its path. The index checks let a
  // row without an entry fall back to its plain slot.
  if (a.moves != nullptr && i < a.tab.rows.size() && a.tab.rows[i].entry < a.tab.entries.size()) {
    const ui::GridPoint size = a.layout.item_extent(i);
    const Rect drawn = drawn_rect(*a.moves, a.tab.entries[a.tab.rows[i].entry].path, Rect{o.x, o.y, size.x, size.y});
    o = ui::GridPoint{drawn.x, drawn.y};
  }
  // With layout origin (100, 500), spacing 1, area (200, 80) and scroll 300, the cell lands at
  // (312, 280).
  return ui::GridPoint{o.x + 12.0F * a.spacing + a.area_x, o.y + a.area_y - a.scroll};
}

void draw_grid_cells(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t first, std::size_t end) {
  const float size = a.cell.icon_size;
  draw_cells(
      layers, a, first, end,
      [&](std::size_t i) {
        const ui::GridPoint o = grid_cell_origin(a, i);
        // Picture and icon share this square, so a thumbnail replaces the icon in the same place:
        // a 96-px icon in a 120-px cell starts 12 px in.
        const Rect square = icon_square(o.x, o.y, a.cell.cell_width, size);
        return CellBox{.cell = Rect{o.x, o.y, a.cell.cell_width, a.cell.cell_height},
                       .picture = square,
                       .icon = square,
                       .text_top = grid_cell_text_top(o.y, size)};
      },
      2.0F);
}

void draw_arranged_cells(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t first, std::size_t end) {
  draw_cells(
      layers, a, first, end,
      [&](std::size_t i) {
        const ui::GridPoint o = grid_cell_origin(a, i);
        const ui::GridPoint size = a.layout.item_extent(i);
        // A 240 x 200 item gets a 240 x 168 picture, and its icon, when shown, is a 168-px square
        // starting 36 px in. An item lower than the 32-px name allowance gets a picture of height
        // 0, not a negative one.
        const Rect picture{o.x, o.y, size.x, std::max(0.0F, size.y - kArrangedLabelAllowance)};
        return CellBox{.cell = Rect{o.x, o.y, size.x, size.y},
                       .picture = picture,
                       .icon = largest_square_in(picture),
                       .text_top = arranged_cell_text_top(o.y, size.y)};
      },
      0.0F);
}

void draw_icon_list_rows(gpu::FrameLayers& layers, const IconCellsArgs& a, std::size_t first, std::size_t end) {
  gpu::DrawList& list = layers.layers[a.layer];
  end = std::min(end, a.tab.rows.size());
  if (first >= end) return;
  const std::vector<fs::IconKey> keys = a.icons != nullptr ? row_icon_keys(a.tab, first, end) : std::vector<fs::IconKey>{};
  const float w = a.cell.cell_width;
  const float h = a.cell.cell_height;
  // A thumbnail kept with its slot until the row loop is over, so that `layers` is handed on as a
  // whole only once `list` is no longer used.
  struct SlotThumb {
    ReadyThumbnail thumbnail;
    Rect slot;
    float fade = 1.0F;
  };
  std::vector<SlotThumb> thumbs;
  for (std::size_t i = first; i < end; ++i) {
    const std::optional<CellItem> item = cell_item(a, i);
    if (!item) continue;
    const ui::GridPoint o = grid_cell_origin(a, i);
    if (const auto fill = cell_fill(a, *item)) {
      list.rects.push_back(gpu::rect_instance(*fill, o.x, o.y, w, h, 6));
    }
    // The top is rounded to a whole pixel: a 22-px row at 100.5 puts the slot at 103.5, which
    // becomes 104.
    const Rect slot{o.x + 4.0F, std::round(o.y + (h - 16.0F) / 2.0F), 16.0F, 16.0F};
    // One slot, one occupant: the check box of a selected item takes the place of its thumbnail or
    // icon, and a thumbnail takes the place of the icon. Folders have no peek tiles here.
    if (item->selected) {
      draw_check_box(list, true, o.x + 5.0F, o.y, h);
    } else if (const auto t = thumbnail_of(a, *item)) {
      thumbs.push_back(SlotThumb{*t, slot, item->fade});
    } else if (i - first < keys.size()) {
      push_icon(list, a, keys[i - first], *item, slot);
    }
    const ShownItemName shown = cell_name(a, *item);
    if (!item->renamed && shown.layout != nullptr) {
      const bool archive = fs::archive_browsable(*item->entry);
      const store::TagColors tags = store::path_tag_colors(item->entry->path);
      const text::TextLayout& name = *shown.layout;
      // The room already excludes the 26 px before the name and the 10 px after it: a 200-px row
      // leaves 164 px for the name and its marks together.
      const NameMarks at = list_cell_name_marks(o.x, w, text::text_width(name), tags.count, archive);
      draw_text_truncated(list, name, item_ellipsis(a.tab, a.labels), shown.colour, a.pixel_size,
                          o.x + kListCellNameX, at.name_room, o.y + 0.75F * h);
      draw_name_marks(list, a, *item, tags, archive, at, o.y + h / 2.0F);
    }
  }
  for (const SlotThumb& t : thumbs) {
    draw_thumbnail(layers, a.layer, t.thumbnail, t.slot, t.fade);
  }
}

}  // namespace quorin::ui
