/*
 * Paints the columns mode of a pane. draw_columns_view walks the tab's column paths from left to
 * right, skips those outside the horizontal window and hands each remaining one to
 * draw_column_rows as a ColumnPaint with its place in window coordinates. Rows come first, then
 * the group headers over them, then the separator, the preview column and last the resize grip,
 * and since they share one layer this order decides what covers what. Names are taken from the
 * caller's lookup when one is given, otherwise from the tab's cached rows.
 */
#include "ui/views/pane_view/columns_view_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fs/archives/archive_browsable.h"
#include "ui/views/file_view/list_layout.h"
#include "fs/tabs/column_view.h"
#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/tags/shared_tags.h"
#include "store/themes/theme_palette.h"
#include "ui/views/columns/column_group_header.h"
#include "ui/views/info_panel/pane_info_panel.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/details/details_rows.h"
#include "ui/views/details/row_icons.h"
#include "ui/kit/paint/label_pixel_size.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/views/details/row_decorations.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/views/icons/icon_cell_geometry.h"
#include "ui/views/icons/icon_cells.h"
#include "ui/views/rename/batch_preview_name.h"
#include "ui/views/rename/renamed_item.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

// Rounds the font size to whole pixels and keeps at least 1, so a font size of 0.3 still gives a
// size of 1 and not 0.
float vector_icon_size() { return std::max(1.0F, std::round(store::font_size())); }

// The name shaped for an entry by the frame, none while unshaped.
const text::TextLayout* cached_name(const Tab& tab, std::size_t entry) {
  // The pointer returned does not own the layout, so it is for use while painting and not for
  // keeping.
  const std::optional<ui::EntryRowRefs> refs = ui::entry_row_refs(tab, entry);
  return refs ? refs->name.layout.get() : nullptr;
}

// One column's index in the tab and its box in window coordinates. The top lies below the pane
// header, and the horizontal scroll is already taken off x.
struct ColumnPaint {
  std::size_t index = 0;
  float x = 0.0F;
  float top = 0.0F;
  float width = 0.0F;
  float height = 0.0F;
};

// The headers of a grouped column, over its rows: from the first one not
// scrolled away to the last one that starts above the column's bottom.
void draw_column_group_headers(gpu::DrawList& list, const Tab& tab, const ColumnPaint& c, const ui::ListLayout& rows,
                               float scroll, const text::TextLayout& ellipsis, std::uint16_t glyph_size) {
  for (std::size_t g = 0; g < rows.groups.size(); ++g) {
    const float header = rows.header_y(g);
    // A header counts as gone once its bottom is above the column's top. With headers 24 high, one
    // at 0 is skipped at scroll 30, while one at 200 is drawn 170 below the top.
    if (scroll > header + rows.header_height) continue;
    const float y = c.top + header - scroll;
    // Stopping here relies on header positions growing with the group index.
    if (y >= c.top + c.height) break;
    draw_column_group_header(list, tab, c.index, g, Rect{c.x, y, c.width, rows.header_height}, false, ellipsis,
                             glyph_size);
  }
}

// The rows of one column: trail, current and selected backgrounds, check
// boxes, names and the chevron of folders that open in the next column.
void draw_column_rows(gpu::DrawList& list, const ViewPaintFacts& facts, const Pane& pane, const ColumnPaint& c,
                      const ColumnNameLabels& names, std::uint16_t glyph_size) {
  const Tab& tab = active_tab(pane);
  const std::vector<std::uint32_t> entries = fs::column_entries(tab, c.index);
  const ui::ListLayout rows = default_column_list(tab, c.index);
  const float scroll = columns_view_column_scroll(tab, c.index, c.height);
  const ui::RowRange range = rows.visible_rows(scroll, c.height);
  const bool focused = facts.focused;
  const RowColours colours = row_colours(focused);
  const bool active = focused && tab.active_column_index == c.index;
  // The path opened in the next column marks the trail in this one. The last column has no next
  // path, so none of its rows is on the trail.
  const std::string* next = c.index + 1 < tab.column_paths.size() ? &tab.column_paths[c.index + 1] : nullptr;
  // The list of cursors may be shorter than the list of columns, hence the null pointer. A row is
  // current only if both the pointer and the optional inside it are set.
  const std::optional<std::string>* current = c.index < tab.column_cursors.size() ? &tab.column_cursors[c.index] : nullptr;
  const text::TextLayout& ellipsis = item_ellipsis(tab, facts.labels);
  const float mark = archive_mark_width();
  const std::string_view renaming = renamed_item_in(facts);
  const BatchRenameSession* batch = facts.batch;
  // The range comes from the list layout and the entries from the column, so the end is cut to the
  // entries before it is used as an index.
  const std::size_t end = std::min(range.end, entries.size());
  // Icon keys are fetched for the visible rows in one call. The result starts at the first visible
  // row, which is why it is read at a - range.start below.
  std::vector<std::size_t> shown;
  for (std::size_t a = range.start; a < end; ++a) shown.push_back(entries[a]);
  const std::vector<fs::IconKey> icons = entry_icon_keys(tab, shown);
  for (std::size_t a = range.start; a < end; ++a) {
    const fs::DirEntry& entry = tab.entries[entries[a]];
    const std::string& path = entry.path;
    const float y = c.top + rows.row_y(a) - scroll;
    const float h = rows.row_height;
    const bool on_trail = next != nullptr && *next == path;
    const bool is_current = current != nullptr && *current && **current == path;
    const bool selected = tab.selection.contains(path);
    // One background at most: the trail wins over the selection, and the selection over the
    // cursor. A trail row outside the active column, or in an unfocused pane, gets its colour at
    // 0.45 of the alpha.
    std::optional<gpu::Color> fill;
    if (on_trail) {
      fill = active ? colours.target : gpu::scale_alpha(colours.target, 0.45F);
    } else if (selected) {
      fill = colours.selected;
    } else if (is_current) {
      fill = colours.cursor;
    }
    // Leaves 2 px free on both sides of the fill, not counting the 1-px separator. In a column 200
    // wide it spans 2 to 197, with the separator at 199.
    if (fill) list.rects.push_back(gpu::rect_instance(*fill, c.x + 2.0F, y, c.width - 1.0F - 4.0F, h, 6));
    if (selected) {
      // The check box takes the icon's place on a selected row.
      draw_check_box(list, true, c.x + 6.0F + 5.0F, y, h);
    } else {
      draw_row_icon(list, facts.icons, icons[a - range.start], c.x + 6.0F + 4.0F, std::round(y + (h - 16.0F) / 2.0F));
    }
    const bool folder = entry.is_folder;
    // The caller's lookup is asked by column and row, the cache by entry index; the two numbers
    // are not interchangeable.
    const text::TextLayout* own = names ? names(c.index, a) : cached_name(tab, entries[a]);
    const gpu::Color own_colour = folder ? colours.folder_name : colours.file_name;
    const ShownItemName shown = shown_item_name(batch, path, own, own_colour, own_colour);
    // The name is dropped while the item is renamed in place. Its tag dots and archive mark go
    // with it, as they are placed from the name's width.
    const text::TextLayout* name = path == renaming ? nullptr : shown.layout;
    if (name != nullptr) {
      const float fade = cut_item_alpha(facts.cut_contains, path);
      const gpu::Color colour = gpu::scale_alpha(shown.colour, fade);
      const bool archive = fs::archive_browsable(entry);
      const store::TagColors tags = store::path_tag_colors(path);
      const float room = columns_name_room(folder, tags.count, archive, c.width, mark);
      draw_text_truncated(list, *name, ellipsis, colour, label_pixel_size(*name, glyph_size), c.x + 6.0F + 26.0F,
                          room, y + 0.75F * h);
      // The offset of 32 is the 6 + 26 at which the name starts, so both have to change together.
      const TagDotsOffsets marks = tag_dots_offsets(tags.count, c.x + 32.0F, room, text::text_width(*name));
      if (tags.count > 0) {
        draw_tag_dots(list, tags, store::theme_palette()[PaletteRole::bg_content], marks.dots_x, y + h / 2.0F, fade);
      }
      if (archive) {
        const gpu::Color mark_colour = is_current && active ? colours.file_name : colours.detail;
        draw_archive_mark(list, gpu::scale_alpha(mark_colour, fade), marks.end_x, y + h / 2.0F);
      }
    }
    if (folder) {
      // The chevron's box ends 7 px before the column's edge, 1 for the separator and 6 as margin.
      // With a box of 14 in a column 200 wide it covers 179 to 193.
      const float r = std::min(14.0F, mark);
      draw_vector_icon_centered(list, static_cast<std::uint8_t>(VectorIcon::ChevronRight),
                                c.x + c.width - 1.0F - 6.0F - r, y, r, h, colours.detail, vector_icon_size());
    }
  }
  // Headers go in after the rows so that a row partly under one is covered by it.
  draw_column_group_headers(list, tab, c, rows, scroll, ellipsis, glyph_size);
}

// The resize grip of the column edge under the pointer: filled with the
// accent while the pointer is on the grip itself, a faint outline while it
// is elsewhere on the edge, nothing while no edge is hovered.
void draw_edge_grip(gpu::DrawList& list, const ViewPaintFacts& facts, const Tab& tab, const Rect& area) {
  const std::optional<Rect> g = columns_edge_grip_rect(tab, area.width, area.height);
  if (!g) return;
  const store::ThemePalette& p = store::theme_palette();
  const float x = area.x + g->x;
  const float y = area.y + g->y;
  // The same half-open box the hover tracker and the press test use.
  const float px = facts.pointer_x;
  const float py = facts.pointer_y;
  const bool on = px >= x && px < x + g->width && py >= y && py < y + g->height;
  const gpu::Color faint = p[PaletteRole::accent].with_alpha(0x60);
  // Fill and icon swap colours: accent behind a background-coloured icon under the pointer, the
  // reverse with a faint icon elsewhere.
  list.rects.push_back(gpu::rect_instance(on ? p[PaletteRole::accent] : p[PaletteRole::bg_content], x, y, g->width,
                                          g->height, 8));
  gpu::outline_into(faint, list.rects, x, y, g->width, g->height, 1, 8);
  draw_vector_icon_centered(list, static_cast<std::uint8_t>(VectorIcon::Sliders), x, y, g->width, g->height,
                            on ? p[PaletteRole::bg_content] : faint, vector_icon_size());
}

}  // namespace

std::optional<Rect> columns_edge_grip_rect(const Tab& tab, float width, float height) {
  // Must come before the dereference of the active edge below. The band starts at 0 because the
  // result is relative to the area, and draw_edge_grip adds the area's origin.
  if (!tab.columns_active_edge) return std::nullopt;
  return columns_view_grip_rect(tab, *tab.columns_active_edge,
                                ColumnsBand{.width = width, .height = height, .bottom = 0.0F, .top = 0.0F});
}

void draw_columns_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                       const Rect& view, const PaneHeaderMetrics& metrics, std::uint16_t glyph_size,
                       const ColumnNameLabels& names) {
  const Tab& tab = active_tab(pane);
  const float top = view.y + pane_header_height(metrics, false) + 4.0F * store::spacing();
  const Rect area{view.x, top, view.width, view.y + view.height - top};
  // Written as a negated comparison so that a height that is not a number also stops here.
  if (!(area.height > 0.0F)) return;
  gpu::DrawList& list = layers.layers[layer];
  const gpu::Color border = store::theme_palette()[PaletteRole::border];
  const float visible = columns_view_area_width(tab, area.width);
  float x = area.x - columns_view_hscroll(tab, area.width);
  for (std::size_t i = 0; i < tab.column_paths.size(); ++i) {
    const float w = columns_view_column_width(tab, i);
    const ColumnPaint c{i, x, top, w, area.height};
    // Advanced before the visibility test, because skipped columns still push the later ones to
    // the right.
    x += w;
    if (c.x + w < area.x || c.x > area.x + visible) continue;
    // The clip is 1 px narrower than the column, so rows cannot run under the separator. The
    // separator itself is pushed after the clip is popped, or it would be cut away.
    gpu::push_clip_rect(layers, layer, c.x, top, std::max(0.0F, w - 1.0F), area.height);
    draw_column_rows(list, facts, pane, c, names, glyph_size);
    gpu::pop_clip(layers, layer);
    list.rects.push_back(gpu::rect_instance(border, c.x + w - 1.0F, top, 1.0F, area.height, 0));
  }
  // The preview column: the info panel of the highlighted item, with its
  // divider.
  if (columns_view_preview_x(tab, area.width)) {
    // The view excludes the bottom band, so its height is added back to give the info panel the
    // full pane.
    const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
    draw_pane_info_panel(facts, layers, layer, pane, Rect{view.x, view.y, view.width, view.height + band}, metrics);
  }
  // The grip straddles a column edge, so it is clipped to the whole area and not to one column.
  gpu::push_clip_rect(layers, layer, area.x, area.y, area.width, area.height);
  draw_edge_grip(list, facts, tab, area);
  gpu::pop_clip(layers, layer);
}

}  // namespace quorin::ui
