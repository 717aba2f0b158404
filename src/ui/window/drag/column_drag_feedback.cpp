/*
 * Paints two kinds of column marks into a draw list: the feedback for a details column being
 * moved, and the highlight of the column an open menu acts on. Each function looks up its pane and
 * rectangle by id and draws nothing if either is gone, the pane has no tabs or the active tab is
 * in another view mode. The moved column is laid out twice, once at rest for the bar and once with
 * the pointer for the floating title. Positions are pane-local until the rectangle's origin is
 * added.
 */
#include "ui/window/drag/column_drag_feedback.h"

#include <algorithm>
#include <optional>

#include "fs/tabs/column_view.h"
#include "gpu/shapes.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/window/drag/column_view_rect.h"
#include "ui/window/drag/drop_marks_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

std::optional<ColumnPosition> position_of(const std::vector<ColumnPosition>& columns, ColumnKind kind) {
  const auto found = std::ranges::find(columns, kind, &ColumnPosition::kind);
  if (found == columns.end()) return std::nullopt;
  return *found;
}

// Counts read from the right edge, as their cells are, except the drive
// list's, whose Size column holds a bar.
bool title_right_aligned(ColumnKind kind, ColumnTitleContext context) {
  const bool counts = kind == ColumnKind::Folders || kind == ColumnKind::Files || kind == ColumnKind::Size;
  return counts && context != ColumnTitleContext::ThisPc;
}

}  // namespace

void draw_column_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout,
                               const capture::ColumnMove& move, const store::ThemePalette& p,
                               std::uint16_t pixel_size) {
  const Pane* pane = find_pane_cached(ui, move.pane_id);
  const std::optional<Rect> at = pane_rect_of(layout, move.pane_id);
  if (pane == nullptr || pane->tabs.empty() || !at) return;
  const Tab& tab = active_tab(*pane);
  if (tab.view_mode != fs::ViewMode::Details) return;
  const Rect& r = *at;
  const PaneHeaderMetrics metrics = pane_header_metrics(pane->tab_strip_height);
  const float header_top = details_header_top(0.0F, metrics);
  const float line = metrics.text_line;
  const gpu::Color accent = p[PaletteRole::accent];

  const DetailsListGeometry g = details_list_geometry(*pane, r.width, r.height);
  // The 2 px bar is centred 6 px left of the column's resting start: a column at 200 puts it from
  // 193 to 195. It ends 2 px above the pane's bottom, and its height is held at 0 in a pane too
  // short for it.
  if (const auto slot = position_of(g.columns.columns, move.kind)) {
    const float top = r.y + header_top;
    list.rects.push_back(
        gpu::rect_instance(accent, r.x + slot->x - 6 - 1, top, 2, std::max(r.y + r.height - 2 - top, 0.0F), 1));
  }

  // This second layout is given the dragged kind and the pane-local pointer, so the column's entry
  // in it is the moving position. The name width comes from the resting layout, so both agree on
  // it.
  const DetailColumnPositions dragged =
      detail_column_positions(columns_in_view(*pane, r.width).set, pane->column_widths, nullptr,
                              static_cast<std::uint8_t>(move.kind), r.width, g.columns.name_width, static_cast<float>(ui.pointer_x) - r.x);
  const std::optional<ColumnPosition> c = position_of(dragged.columns, move.kind);
  if (!c) return;
  const float x = r.x + c->x;
  // The backing reaches 4 px past the column on both sides and stays 1 px inside the header line
  // above and below: a column at 200, 80 wide, is backed from 196 to 284.
  list.rects.push_back(gpu::rect_instance(accent, x - 4, r.y + header_top + 1, c->width + 8, line - 2, 6));
  const ColumnTitleContext context = location_class(tab.location);
  const text::TextLayout& title = column_label(ui.shared_labels.column_labels, context, move.kind);
  const gpu::Color colour = p.is_light ? p[PaletteRole::text] : gpu::Color{0xFFFFFFFFu};
  // A right-aligned title ends at the column's right edge: 50 px of text in a column at 200, 80
  // wide, starts at 230.
  const float text_x = title_right_aligned(move.kind, context) ? x + c->width - text::text_width(title) : x;
  draw_text_buffer(list, title, colour, pixel_size, text_x, r.y + header_top + 0.75F * line);
}

void draw_menu_column_highlight(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout,
                                const store::ThemePalette& p) {
  const ContextMenu& menu = ui.context_menu;
  if (!menu.open || !menu.source_pane || !menu.folder) return;
  const Pane* pane = find_pane_cached(ui, *menu.source_pane);
  const std::optional<Rect> at = pane_rect_of(layout, *menu.source_pane);
  if (pane == nullptr || pane->tabs.empty() || !at) return;
  const Tab& tab = active_tab(*pane);
  if (tab.view_mode != fs::ViewMode::Columns) return;
  // The menu's folder must equal a shown column's path exactly; the match's index is then the
  // column number.
  const auto shown = std::ranges::find(tab.column_paths, *menu.folder);
  if (shown == tab.column_paths.end()) return;
  const auto column = static_cast<std::size_t>(shown - tab.column_paths.begin());
  if (const std::optional<Rect> whole = column_view_rect_in_pane(*pane, *at, column, std::nullopt)) {
    draw_drop_zone(list, *whole, p);
  }
}

}  // namespace quorin::ui
