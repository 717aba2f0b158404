/*
 * Finds where an item's name lies in whichever view the active tab shows, and keeps the inline
 * editor over that spot. The view mode picks one finder, which works in pane-local pixels and
 * gives nothing when it has no place for the path; the shared step then shifts the result by the
 * pane's origin. The editor takes the window rectangle as its box, or an empty box when there is
 * none.
 */
#include "ui/views/pane_view/item_name_rect.h"

#include <algorithm>

#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/row_shaping.h"
#include "fs/tabs/selection.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/views/gallery/gallery_name_rect.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/rename/view_name_metrics.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {
namespace {

// The indent step, the expander and its gap, and the icon column before a
// name's text.
constexpr float kIndentStep = 16.0F, kBeforeIcon = 12.0F + 4.0F, kIconColumn = 26.0F;
// Keeps the field usable on deep rows. With a name column 200 wide, depth 10 starts the text at
// 160 + 16 + 26 = 202, which would leave a width of -2 without this floor.
constexpr float kMinWidth = 60.0F;

std::optional<Rect> item_name_rect_icons(const Pane& pane, float width, float height, std::string_view path) {
  const std::optional<std::size_t> row = fs::row_of_path(active_tab(pane), path);
  if (!row) return std::nullopt;
  return icons_item_name_rect(pane, width, height, *row);
}

std::optional<Rect> item_name_rect_columns(const Pane& pane, float width, float height, std::string_view path) {
  // The columns begin 4 spacing units under the header; the scrollbar code adds the same gap, so
  // both agree on where a column's rows start.
  const float top = pane_header_height(pane_header_metrics(pane.tab_strip_height), false) + 4.0F * store::spacing();
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  return columns_view_item_name_rect(active_tab(pane), path,
                                     ColumnsBand{.width = width, .height = height, .bottom = band, .top = top});
}

}  // namespace

std::optional<Rect> item_name_rect_details(const Pane& pane, float width, float height, std::string_view path) {
  const Tab& tab = active_tab(pane);
  const std::optional<std::size_t> row = fs::row_of_path(tab, path);
  if (!row) return std::nullopt;
  const DetailsListGeometry g = details_list_geometry(pane, width, height);
  // Row offsets count from the top of the content, so scroll is taken off: list top 100, scroll 50
  // and row offset 72 give 122.
  const float y = g.list_top - tab.list_scroll + details_list_layout(tab).row_y(*row);
  // A partly visible row still counts. With list top 100 and rows 24 high, y = 76 is dropped
  // because its bottom only touches the top edge, while y = 77 is kept.
  if (y + g.row_height <= g.list_top || y >= g.area_height - g.bottom_reserve) return std::nullopt;
  const float depth = static_cast<float>(tab.rows[*row].depth);
  // At depth 2 the text starts 32 + 16 + 26 = 74 pixels past the margin.
  const float x = g.columns.margin + depth * kIndentStep + kBeforeIcon + kIconColumn;
  const float right = g.columns.margin + g.columns.name_width;
  return Rect{x, y, std::max(right - x, kMinWidth), g.row_height};
}

std::optional<Rect> item_name_rect(const PreviewLookup& previews, const Pane& pane, const Rect& pane_rect,
                                   std::string_view path) {
  if (pane.tabs.empty()) return std::nullopt;
  const Rect& r = pane_rect;
  std::optional<Rect> local;
  switch (active_tab(pane).view_mode) {
    case fs::ViewMode::Details: local = item_name_rect_details(pane, r.width, r.height, path); break;
    case fs::ViewMode::Icons: local = item_name_rect_icons(pane, r.width, r.height, path); break;
    case fs::ViewMode::Gallery: local = item_name_rect_gallery(previews, pane, r.width, r.height, path); break;
    case fs::ViewMode::Columns: local = item_name_rect_columns(pane, r.width, r.height, path); break;
  }
  if (!local) return std::nullopt;
  // Only the origin moves: a pane at (300, 40) turns local (74, 122) into (374, 162).
  return Rect{r.x + local->x, r.y + local->y, local->width, local->height};
}

void place_editor_in_pane(InlineEditor& editor, const PreviewLookup& previews, const Pane& pane,
                          const std::optional<Rect>& pane_rect, std::string_view path, text::FontContext& fonts) {
  // The font follows the view even when no rectangle is found below, since it depends on the
  // active tab alone.
  if (!pane.tabs.empty()) {
    const ui::ItemMetrics size = view_name_metrics(active_tab(pane));
    text::set_font_override(editor.field, size.font_size, size.line_height, fonts);
  }
  const std::optional<Rect> rect = pane_rect ? item_name_rect(previews, pane, *pane_rect, path) : std::nullopt;
  std::optional<InlineEditorBox> box;
  // The row height is passed as a minimum, not as a fixed height.
  if (rect) box = InlineEditorBox{.x = rect->x, .y = rect->y, .width = rect->width, .min_height = rect->height};
  set_inline_editor_box(editor, box, fonts);
}

}  // namespace quorin::ui
