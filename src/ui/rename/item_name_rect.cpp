/*
 * Computes where the name of an item lies in the window and keeps the inline rename editor there.
 * place_inline_rename asks focused_item_name_rect for the rectangle and passes the result on to
 * the editor, with no box when there is no rectangle.
 */
#include "ui/rename/item_name_rect.h"

#include <algorithm>

#include "fs/rows/list_layout.h"
#include "fs/tabs/selection.h"
#include "ui/details/details_list_geometry.h"
#include "ui/details/details_view.h"
#include "ui/panes/pane.h"
#include "ui/ui_state.h"

namespace quorin::ui {
namespace {

// The indent step, the expander and its gap, and the icon column before a
// name's text.
constexpr float kIndentStep = 16.0F, kBeforeIcon = 12.0F + 4.0F, kIconColumn = 26.0F;
constexpr float kMinWidth = 60.0F;

}  // namespace

std::optional<Rect> focused_item_name_rect(const UiState& ui, std::string_view path, const PaneLayout& layout) {
  const auto at = std::ranges::find(layout.rects, ui.focused_pane_id, &PaneRect::pane_id);
  if (at == layout.rects.end()) return std::nullopt;
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const fs::FileTab& tab = active_tab(pane);
  if (tab.view_mode != fs::ViewMode::Details) return std::nullopt;
  const std::optional<std::size_t> row = fs::row_of_path(tab, path);
  if (!row) return std::nullopt;
  const Rect& r = at->rect;
  const DetailsListGeometry g = details_list_geometry(pane, r.width, r.height);
  // Still in pane coordinates; the pane's window offset is added only in the returned rectangle.
  const float y = g.list_top - tab.list_scroll + details_list_layout(tab).row_y(*row);
  // A partly visible row still counts: with the list top at 100 and rows 24 high, y = 77 passes
  // but y = 76 does not.
  if (y + g.row_height <= g.list_top || y >= g.area_height - g.bottom_reserve) return std::nullopt;
  const float depth = static_cast<float>(tab.rows[*row].depth);
  // With a margin of 10 and depth 2, x is 10 + 32 + 16 + 26 = 84. A name column 200 wide ends at
  // 210, which leaves 126; at depth 8 only 30 would remain, so kMinWidth applies.
  const float x = g.columns.margin + depth * kIndentStep + kBeforeIcon + kIconColumn;
  const float right = g.columns.margin + g.columns.name_width;
  return Rect{r.x + x, r.y + y, std::max(right - x, kMinWidth), g.row_height};
}

void place_inline_rename(UiState& ui, const PaneLayout& layout, text::FontContext& fonts) {
  if (!ui.inline_rename) return;
  const std::optional<Rect> rect = focused_item_name_rect(ui, ui.inline_rename->path, layout);
  std::optional<InlineEditorBox> box;
  if (rect) box = InlineEditorBox{.x = rect->x, .y = rect->y, .width = rect->width, .min_height = rect->height};
  set_inline_editor_box(ui.inline_rename->editor, box, fonts);
}

}  // namespace quorin::ui
