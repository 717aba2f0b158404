/*
 * Paints a range of a tab's details rows into one layer in two passes: first the row backgrounds,
 * then check boxes, names and cells. Both passes work out positions and visibility the same way,
 * so text and fill stay together. Text comes only from the row cache, and a row not shaped yet
 * shows just its background.
 */
#include "ui/details_rows.h"

#include <algorithm>

#include "fs/shaped_row.h"
#include "gpu/shapes.h"
#include "store/settings_table.h"
#include "store/theme_palette.h"
#include "text/text_layout.h"
#include "ui/row_decorations.h"
#include "ui/text_painting.h"

namespace quorin::ui {
namespace {

// The cache is indexed by entry, not by row position; an index past its end reads as not shaped
// yet.
const fs::ShapedRow* shaped_row(const fs::FileTab& tab, std::uint32_t entry) {
  return entry < tab.row_cache.size() ? tab.row_cache[entry].get() : nullptr;
}

bool right_aligned(ColumnKind kind) {
  return kind == ColumnKind::Folders || kind == ColumnKind::Files || kind == ColumnKind::Size;
}

}  // namespace

void draw_details_rows(gpu::FrameLayers& layers, const DetailsRowsArgs& a, std::size_t first, std::size_t end) {
  gpu::DrawList& list = layers.layers[a.layer];
  const fs::FileTab& tab = a.tab;
  const RowColours colours = row_colours(a.focused);
  // The caller's range may reach past the list; if `first` does too, neither loop runs.
  end = std::min(end, tab.rows.size());
  // With rows_top 100, height 24 and scroll 50, row 10 starts at 100 + 240 - 50 = 290.
  const auto row_y = [&](std::size_t i) { return a.rows_top + static_cast<float>(i) * a.row_height - tab.list_scroll; };
  const auto path_of = [&](std::size_t i) { return fs::entry_path_at_row(tab, i); };

  for (std::size_t i = first; i < end; ++i) {
    const float y = row_y(i);
    const float top = std::max(y, a.y_min);
    const float bottom = std::min(y + a.row_height, a.y_max);
    // The negated test skips rows outside the y range and also those whose position is NaN.
    if (!(bottom > top)) {
      continue;
    }
    const std::optional<std::string> path = path_of(i);
    const bool selected = path && tab.selection.contains(*path);
    const bool cursor = path && tab.cursor == path;
    std::optional<gpu::Color> fill;
    float radius = 6;
    // Selection wins over the cursor, and the cursor over the stripe, so a row gets one fill at
    // most. Stripes go by row index and therefore scroll with the rows.
    if (selected) {
      fill = colours.selected;
    } else if (cursor) {
      fill = colours.cursor;
    } else if (i % 2 == 1 && store::zebra_stripes()) {
      fill = colours.stripe;
      radius = 0;
    }
    if (fill) {
      list.rects.push_back(gpu::rect_instance(*fill, a.view_x + 4, top, a.view_width - 8, bottom - top, radius));
    }
  }

  const text::TextLayout* ellipsis = a.texts.ellipsis.get();
  for (std::size_t i = first; i < end; ++i) {
    const float y = row_y(i);
    if (!(std::min(y + a.row_height, a.y_max) > std::max(y, a.y_min))) {
      continue;
    }
    const fs::ViewRow& row = tab.rows[i];
    const fs::ShapedRow* shaped = shaped_row(tab, row.entry);
    if (shaped == nullptr || ellipsis == nullptr) {
      continue;  // not shaped yet: the frame shapes it before the next paint
    }
    const std::optional<std::string> path = path_of(i);
    const bool selected = path && tab.selection.contains(*path);
    // The baseline uses the unclipped `y`, so text in a partly hidden row keeps its place while
    // the fill is cut at the edge.
    const float baseline = y + 0.75F * a.row_height;
    const float name_x = a.view_x + a.columns.name_x;
    const float indent = static_cast<float>(row.depth) * 16.0F;
    const float marks = name_x + indent + 16.0F;
    // What remains after the indent, the check box space and the icon space: a name width of 300
    // at depth 2 leaves 300 - 48 - 26 = 226. Deep rows can go below zero, hence the clamp when
    // drawing.
    const float room = a.columns.name_width - (indent + 16.0F) - 26.0F;
    if (selected) {
      draw_check_box(list, true, marks + 5.0F, y, a.row_height);
    }
    // The file icon comes from the window's icon atlas map, which the frame
    // does not hand to painters yet; the name keeps its place after it.
    if (shaped->name.layout) {
      draw_text_truncated(list, *shaped->name.layout, *ellipsis, colours.file_name, a.pixel_size, marks + 26.0F,
                          std::max(0.0F, room), baseline);
    }
    for (const ColumnPosition& c : a.columns.columns) {
      const float cx = a.view_x + c.x;
      // The Age column draws a coloured badge from the age keys and ramps,
      // which are not built yet.
      const auto& cell = shaped->cells[static_cast<std::size_t>(c.kind)].layout;
      if (c.kind == ColumnKind::Age || !cell) {
        continue;
      }
      if (right_aligned(c.kind)) {
        const float w = text::text_width(*cell);
        // A text 30 wide in a column of 80 starts 50 in and ends at the right edge. A wider one
        // would start left of its column, so it is truncated from the left edge instead.
        if (w <= c.width) {
          draw_text_buffer(list, *cell, colours.detail, a.pixel_size, cx + c.width - w, baseline);
        } else {
          draw_text_truncated(list, *cell, *ellipsis, colours.detail, a.pixel_size, cx, c.width, baseline);
        }
      } else {
        // The inset of 4 comes off the width too, which keeps the text's limit at the column's
        // right edge.
        draw_text_truncated(list, *cell, *ellipsis, colours.detail, a.pixel_size, cx + 4.0F,
                            std::max(0.0F, c.width - 4.0F), baseline);
      }
    }
  }
}

}  // namespace quorin::ui
