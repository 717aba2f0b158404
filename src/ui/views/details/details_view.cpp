/*
 * Paints a pane's details view, the column titles and the rows below them, and supplies the row
 * height, header top and list layout that hit testing shares. Columns are settled first: kinds
 * that give way are dropped, column motion is applied, and titles and rows then use the same
 * positions. Rows go down as one band, or as two split at the bottom edge of a sticky group
 * header, with that header painted after them and the cursor's ring last. Age cells lower one
 * shared deadline along the way, read at the end to ask for the next repaint.
 */
#include "ui/views/details/details_view.h"

#include "ui/kit/paint/pulse_ring.h"

#include "ui/views/rename/renamed_item.h"

#include "fs/tabs/selection.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "ui/views/file_view/view_metrics.h"
#include "fs/rows/time_texts.h"
#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/details/details_rows.h"
#include "ui/views/details/group_header.h"
#include "ui/views/details/row_decorations.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/kit/labels/process_flags.h"

namespace quorin::ui {

// Searches the kinds for the one that sorts by this key. None for the name, which is not a detail
// kind, and for a key that no column carries; if two kinds share a key, the lower-numbered one is
// taken.
std::optional<ColumnKind> sort_column(fs::SortKey key) {
  if (key == fs::SortKey::Name) {
    return std::nullopt;
  }
  for (std::uint8_t k = 0; k < store::kColumnKindCount; ++k) {
    if (sort_key_of_column(static_cast<ColumnKind>(k)) == key) {
      return static_cast<ColumnKind>(k);
    }
  }
  return std::nullopt;
}

namespace {

using PaletteRole = store::PaletteEntry;

// The Age column's clock: the window's time stamp when it holds one (tests,
// a frozen frame), else the system clock.
std::int64_t age_clock(const ViewPaintFacts& facts) {
  if (facts.now) {
    return *facts.now;
  }
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}


}  // namespace

float details_row_height(const Tab& tab) { return ui::item_size(tab); }

float details_header_top(float list_top, const PaneHeaderMetrics& metrics) {
  // A tab strip of 30, a toolbar row of 40 and a spacing of 1 put the titles 74 px below the given
  // top.
  return list_top + metrics.tab_strip + metrics.toolbar_row + 4.0F * store::spacing();
}

float details_name_width(const Pane& pane, float view_width) {
  // A stored width wins. At 0 the name column is fitted to the view beside the pane's full column
  // set, before any kind gives way; `columns_in_view` starts from this and adds the room it frees.
  return pane.name_column_width > 0.0F ? pane.name_column_width
                                       : fit_name_column(pane.columns, pane.column_widths, view_width);
}

namespace {

// The strip of column titles: the select-all box, the name's title and
// each column's, with the sort arrow on the sorted one.
void draw_details_header(const ViewPaintFacts& facts, gpu::DrawList& list, const Pane& pane, const Rect& view,
                         const DetailColumnPositions& columns, float top, float line, std::uint16_t glyph_size) {
  const Tab& tab = active_tab(pane);
  const SharedLabels& labels = facts.labels;
  const store::ThemePalette& p = store::theme_palette();
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_content], view.x + 4, top, view.width - 8, line, 6));
  // Lies inside the title line, on its last pixel row, so the rows can start right at the line's
  // end.
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::border], view.x + 4, top + line - 1, view.width - 8, 1, 0));

  const std::optional<ColumnKind> sorted = sort_column(tab.sort_key);
  const auto arrow = static_cast<std::uint8_t>(tab.sort_ascending ? VectorIcon::ArrowUp : VectorIcon::ArrowDown);
  const gpu::Color label_colour = p[PaletteRole::text_2];
  const float baseline = top + 0.75F * line;
  const float center_y = top + line / 2.0F;

  // 21 px is where a row at depth 0 has its own check box (16 + 5), and the title's 42 px is where
  // such a row's name starts (16 + 26), so titles and rows line up.
  draw_check_box(list, all_rows_selected(tab), view.x + columns.name_x + 21.0F, top, line);
  const bool name_sorted = tab.sort_key == fs::SortKey::Name;
  // In a 300 px column the title gets 258 px, or 244 when it shares the cell with the sort arrow.
  const float name_room = std::max(0.0F, columns.name_width - 42.0F - (name_sorted ? 14.0F : 0.0F));
  draw_text_truncated(list, labels.name_header, labels.ellipsis, label_colour, glyph_size,
                      view.x + columns.name_x + 42.0F, name_room, baseline);
  if (name_sorted) {
    draw_sort_arrow(list, arrow, label_colour, view.x + columns.name_x + columns.name_width, center_y);
  }
  const ColumnTitleContext title_context = location_class(tab.location);
  // A column dragged by its header has its title drawn where the pointer
  // holds it, by the drag feedback.
  const auto* move = std::get_if<capture::ColumnMove>(&facts.capture);
  // A press on a title that has not yet turned into a drag leaves the title in place, as does a
  // drag in another pane.
  const bool dragging = move != nullptr && move->started && move->pane_id == pane.id;
  for (const ColumnPosition& c : columns.columns) {
    if (dragging && c.kind == move->kind) continue;
    // False for every column when the sort has none, since an empty optional equals no kind.
    const bool has_arrow = sorted == c.kind;
    const text::TextLayout& label = column_label(labels.column_labels, title_context, c.kind);
    draw_text_truncated(list, label, labels.ellipsis, label_colour, glyph_size, view.x + c.x + 4.0F,
                        std::max(0.0F, c.width - 4.0F - (has_arrow ? 14.0F : 0.0F)), baseline);
    if (has_arrow) {
      draw_sort_arrow(list, arrow, label_colour, view.x + c.x + c.width, center_y);
    }
  }
}

// The rows below the titles, painted in horizontal bands.
struct DetailsBody {
  // Borrows nearly everything from `draw_details_view`, including the repaint slot, so it must not
  // outlive that call.
  const ViewPaintFacts& facts;
  gpu::FrameLayers& layers;
  std::size_t layer;
  const Tab& tab;
  const Rect& view;
  const DetailColumnPositions& columns;
  const ui::ListLayout& rows;
  float rows_top;
  float rows_height;
  std::uint16_t glyph_size;
  std::int64_t now;
  std::optional<std::int64_t>& repaint;

  // Rows [first, end) clipped to the band, those drawn only within the y
  // limits.
  void paint_band(float band_top, float band_height, float y_min, float y_max, std::size_t first,
                  std::size_t end) const {
    // Written as a negation so that a NaN height is turned away as well as an empty band.
    if (!(band_height > 0.0F)) {
      return;
    }
    gpu::push_clip_rect(layers, layer, view.x, band_top, view.width, band_height);
    // The y limits choose which rows and headers are drawn, and the clip cuts them at the pixel. A
    // fixed time stamp comes with its own zone offset; the system clock asks for the local offset
    // at that moment and falls back to 0 when there is none. The cut query is passed as null when
    // nothing can be asked, which skips the dimming.
    draw_details_rows(layers,
                      DetailsRowsArgs{.layer = layer,
                                      .tab = tab,
                                      .layout = rows,
                                      .columns = columns,
                                      .view_x = view.x,
                                      .rows_top = rows_top,
                                      .view_width = view.width,
                                      .view_height = rows_height,
                                      .row_height = rows.row_height,
                                      .pixel_size = glyph_size,
                                      .focused = facts.focused,
                                      .labels = facts.labels,
                                      .y_min = y_min,
                                      .y_max = y_max,
                                      .icons = &facts.icons,
                                      .now = now,
                                      .utc_offset = facts.now ? facts.utc_offset
                                                              : fs::local_utc_offset_at(now).value_or(0),
                                      .spaced_ages = ui_language_is_not_zh(),
                                      .repaint = &repaint,
                                      .highlighted_group = std::nullopt,
                                      .cut = facts.cut_contains ? &facts.cut_contains : nullptr,
                                      .batch = facts.batch,
                                      .renaming = renamed_item_in(facts)},
                      first, end);
    gpu::pop_clip(layers, layer);
  }

  // A grouped list scrolled under its sticky header is painted in two
  // bands, above and below the header's bottom edge, so that no row shows
  // through the header's rounded corners.
  void paint_around_sticky(const ui::StickyHeader& sticky, const ui::RowRange& range) const {
    const float inf = std::numeric_limits<float>::infinity();
    // Rows wholly above the header's bottom go in the upper band, the rest
    // in the lower one: each row is painted once.
    const float header_bottom = sticky.y + rows.header_height;
    // With a header bottom at 530 in the content, a 24 px row at 490 ends at 514 and stays above,
    // while the next one ends at 538 and opens the lower band. That row is then cut at the
    // header's edge.
    std::size_t below = range.start;
    while (below < range.end && rows.row_y(below) + rows.row_height <= header_bottom) {
      ++below;
    }
    // From content to view coordinates: a header bottom of 530 at scroll 500 splits 30 px down.
    // The clamp keeps both band heights from going negative when the header is pushed out at the
    // top or the rows area is shorter than the header.
    const float split = std::max(0.0F, std::min(header_bottom - tab.list_scroll, rows_height));
    // The outer limits are open because the clip already bounds them; the shared one sends a group
    // header that starts at the split to the lower band.
    paint_band(rows_top, split, -inf, rows_top + split, range.start, below);
    paint_band(rows_top + split, rows_height - split, rows_top + split, inf, below, range.end);
    // Painted after both bands and under a clip of the whole rows area, since the band clips are
    // gone by now and would have cut it at the split.
    gpu::push_clip_rect(layers, layer, view.x, rows_top, view.width, rows_height);
    draw_group_header(layers.layers[layer], tab, sticky.group,
                      GroupHeaderBox{.x = view.x + 4.0F,
                                     .y = rows_top + sticky.y - tab.list_scroll,
                                     .width = view.width - 8.0F,
                                     .height = rows.header_height,
                                     .highlighted = false},
                      item_ellipsis(tab, facts.labels), glyph_size);
    gpu::pop_clip(layers, layer);
  }

  // The ring the window put around the cursor row, under the rows' clip.
  void paint_cursor_pulse(const ui::RowRange& range) const {
    if (!tab.cursor_pulse) return;
    // The item may have left the list since the pulse began, or be scrolled out of the visible
    // range; either way there is no ring to draw.
    const std::optional<std::size_t> row = fs::row_of_path(tab, tab.cursor_pulse->item);
    if (!row || *row < range.start || *row >= range.end) return;
    gpu::push_clip_rect(layers, layer, view.x, rows_top, view.width, rows_height);
    draw_pulse_ring(layers.layers[layer],
                    Rect{view.x + 4.0F, rows_top + rows.row_y(*row) - tab.list_scroll, view.width - 8.0F,
                         rows.row_height},
                    6.0F, tab.cursor_pulse->value);
    gpu::pop_clip(layers, layer);
  }
};

}  // namespace

void draw_details_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                       const Rect& view, const PaneHeaderMetrics& metrics, std::uint16_t glyph_size) {
  const Tab& tab = active_tab(pane);
  const float line = metrics.text_line;
  const float top = details_header_top(view.y, metrics);
  // Also what `details_list_geometry` asks for, so the columns painted here and the ones hit by
  // the pointer are the same set.
  const ColumnsInView in_view = columns_in_view(pane, view.width);
  const ColumnMotion* motion = pane.column_motion ? &*pane.column_motion : nullptr;
  // Column drags are tracked by the pointer handlers; with none in this
  // pane both position sets agree.
  const DetailColumnPositions columns = detail_column_positions(in_view.set, pane.column_widths, motion,
                                                                kNoDraggedColumn, view.width, in_view.name_width, 0.0F);
  // Painted before the check on the rows' room, so a view too short for rows still shows its
  // titles.
  draw_details_header(facts, layers.layers[layer], pane, view, columns, top, line, glyph_size);

  const float rows_top = top + line;
  const float rows_height = view.y + view.height - rows_top;
  if (!(rows_height > 0.0F)) {
    return;
  }
  const ui::ListLayout rows = details_list_layout(tab);
  const ui::RowRange range = rows.visible_rows(tab.list_scroll, rows_height);
  // Empty until an Age cell names a moment. Both bands write to this one slot, so it ends up with
  // the earliest of them.
  std::optional<std::int64_t> repaint;
  const DetailsBody body{.facts = facts,
                         .layers = layers,
                         .layer = layer,
                         .tab = tab,
                         .view = view,
                         .columns = columns,
                         .rows = rows,
                         .rows_top = rows_top,
                         .rows_height = rows_height,
                         .glyph_size = glyph_size,
                         .now = age_clock(facts),
                         .repaint = repaint};
  // Without a sticky header nothing overlaps the rows, so one band with open limits covers the
  // visible range.
  if (const std::optional<ui::StickyHeader> sticky = rows.sticky_header(tab.list_scroll)) {
    body.paint_around_sticky(*sticky, range);
  } else {
    const float inf = std::numeric_limits<float>::infinity();
    body.paint_band(rows_top, rows_height, -inf, inf, range.start, range.end);
  }
  body.paint_cursor_pulse(range);
  // A deadline below 1 s after the epoch means none.
  if (repaint && *repaint >= 1) {
    layers.want_repaint_at(std::chrono::system_clock::time_point(std::chrono::seconds(*repaint)));
  }
}

// Painter and hit test both take their layout from here; a change in one place alone would make
// clicks land on other rows than those shown.
ui::ListLayout details_list_layout(const Tab& tab) {
  return ui::list_layout(tab);
}

}  // namespace quorin::ui
