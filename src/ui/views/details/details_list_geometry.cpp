/*
 * Works out where the parts of a pane's details list lie and answers pointer questions against
 * that. A caller takes the geometry first, then hands it, or the columns in it, to the hit tests:
 * y picks a row or group header, x a part of that row. A view row's entry number indexes both the
 * entries and the cache of shaped labels. Text widths come from those labels, so a row still
 * without them answers no rather than guess.
 */
#include "ui/views/details/details_list_geometry.h"

#include <algorithm>
#include <cmath>

#include "fs/archives/archive_browsable.h"
#include "fs/locations/location.h"
#include "store/settings/look_settings.h"
#include "store/tags/shared_tags.h"
#include "text/text_layout.h"
#include "ui/kit/paint/label_text.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/details_view.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/shaped_row.h"

namespace quorin::ui {

namespace {

// Null when the row is past the end, its entry lies beyond the cache, or the slot is still
// unfilled; callers test for it before they read a label.
const ui::ShapedRow* shaped(const Tab& tab, std::size_t row) {
  if (row >= tab.rows.size()) return nullptr;
  const std::uint32_t entry = tab.rows[row].entry;
  return entry < tab.row_cache.size() ? tab.row_cache[entry].get() : nullptr;
}

// Where the text of a detail cell starts and ends; none when the cell
// shows nothing.
struct TextSpan {
  float start = 0;
  float end = 0;
};
// An Age cell and a drive's usage bar count as filling their column; other cells count as wide as
// their shaped text, cut to the column.
std::optional<TextSpan> cell_text_span(const Tab& tab, const fs::DirEntry& entry, const ui::ShapedRow& row,
                                       const ColumnPosition& c) {
  const bool this_pc = tab.location.empty();
  if (c.kind == ColumnKind::Age) {
    if (!entry.modified) return std::nullopt;
    return TextSpan{c.x + 4.0F, c.x + c.width};
  }
  if (c.kind == ColumnKind::Size && this_pc) {
    if (!entry.volume) return std::nullopt;
    return TextSpan{c.x, c.x + c.width};
  }
  const float a = label_width(row.cells[static_cast<std::size_t>(c.kind)]);
  if (a <= 0.0F) return std::nullopt;
  // In a column at x 300, 80 px wide, a 50 px text spans 330 to 380 when right-aligned and 304 to
  // 354 when left-aligned.
  if (is_right_aligned_column(c.kind) && !this_pc) return TextSpan{c.x + c.width - std::min(a, c.width), c.x + c.width};
  return TextSpan{c.x + 4.0F, c.x + 4.0F + std::min(a, c.width - 4.0F)};
}

}  // namespace

DetailsListGeometry details_list_geometry(const Pane& pane, float pane_width, float pane_height) {
  const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
  DetailsListGeometry g;
  g.header_top = details_header_top(0.0F, metrics);
  g.header_height = metrics.text_line;
  g.list_top = g.header_top + g.header_height;
  g.area_height = pane_height;
  g.bottom_reserve = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  g.row_height = pane.tabs.empty() ? 0.0F : details_row_height(active_tab(pane));
  // The painter drops columns by the same call, so a kind that gave way is not hit here and the
  // name cell has its grown width.
  const ColumnsInView in_view = columns_in_view(pane, pane_width);
  g.columns = layout_detail_columns(in_view.set, pane.column_widths, in_view.name_width);
  return g;
}

RowHit list_row_at(const Tab& tab, const DetailsListGeometry& g, float y) {
  if (y > g.area_height - g.bottom_reserve) return {};
  const float content = y - g.list_top + tab.list_scroll;
  if (content < 0.0F) return {};
  // The painter's own layout of rows and group headers.
  const ui::ListHit hit = details_list_layout(tab).hit_test(content);
  switch (hit.kind) {
    case ui::ListHit::Kind::Row: return RowHit{RowHitKind::Item, hit.index};
    case ui::ListHit::Kind::Header: return RowHit{RowHitKind::GroupHeader, hit.index};
    case ui::ListHit::Kind::Nothing: break;
  }
  return {};
}

// At depth 2 content starts at 32: the expander takes 32 up to 44, the next 4 px belong to
// nothing, and the check box takes 48 up to 74.
std::uint8_t details_row_part(std::uint32_t depth, bool expandable, float x) {
  const float c = static_cast<float>(depth) * 16.0F;
  if (x < c) return kRowPartElsewhere;
  if (expandable && x < c + 12.0F) return kRowPartExpander;
  if (x >= c + 16.0F && x < c + 42.0F) return kRowPartCheckBox;
  return kRowPartElsewhere;
}

bool row_blank_part(const Tab& tab, std::size_t row, const DetailColumnLayout& layout, float x) {
  const ui::ShapedRow* labels = shaped(tab, row);
  if (labels == nullptr) return false;
  const float name_width = label_width(labels->name);
  if (name_width <= 0.0F) return false;
  const fs::ViewRow& view_row = tab.rows[row];
  const float p = layout.margin;
  const float n = layout.name_width;
  if (x < p + n) {
    const float in_name = x - p;
    float text = name_width;
    if (fs::is_trash_location(tab.location) && labels->second) text += label_width(*labels->second);
    // Depth 1 and a 100 px name end at 16 + 12 + 4 + 26 + 100 = 158, so blank space starts at 166.
    const float content_end = static_cast<float>(view_row.depth) * 16.0F + 12.0F + 4.0F + 26.0F + text;
    return content_end + 8.0F <= in_name && in_name < n;
  }
  const std::optional<ColumnPosition> column = detail_column_at(layout, x);
  if (!column || view_row.entry >= tab.entries.size()) return false;
  const std::optional<TextSpan> span = cell_text_span(tab, tab.entries[view_row.entry], *labels, *column);
  if (!span) return true;
  return x < span->start - 8.0F || x >= span->end + 8.0F;
}

NameMarks details_name_marks(std::uint32_t depth, float name_column_width, float name_width, std::size_t dots,
                             bool archive) {
  // At depth 1 in a 300 px cell the name starts at 58 and shares 242 px with its marks.
  const float start = static_cast<float>(depth) * 16.0F + 16.0F;
  const float room = name_column_width - start - 26.0F;
  return name_marks(start + 26.0F, room, name_width, dots, archive);
}

bool archive_chip_hit(const Tab& tab, std::size_t row, const DetailColumnLayout& layout, float x) {
  const ui::ShapedRow* labels = shaped(tab, row);
  if (labels == nullptr || tab.rows[row].entry >= tab.entries.size()) return false;
  const fs::DirEntry& entry = tab.entries[tab.rows[row].entry];
  if (!fs::archive_browsable(entry)) return false;
  // The chip moves with the name's width and the number of tag dots, so both go in here; the
  // margin then turns cell x into view x.
  const NameMarks at = details_name_marks(tab.rows[row].depth, layout.name_width, label_width(labels->name),
                                          store::path_tag_colors(entry.path).count, true);
  return archive_chip_contains(layout.margin + at.mark_x, x);
}

std::optional<ColumnKind> stats_column_at(const DetailColumnLayout& layout, float x) {
  const std::optional<ColumnPosition> column = detail_column_at(layout, x);
  if (!column || !is_right_aligned_column(column->kind)) return std::nullopt;
  return column->kind;
}

}  // namespace quorin::ui
