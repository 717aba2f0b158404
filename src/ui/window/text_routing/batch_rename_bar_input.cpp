/*
 * Reserves room for the batch rename bar in the pane tree, places the bar in the window and turns
 * presses on it into actions. placed_rename_bar joins the session, the pane and the pane layout;
 * the focus query and the press handler both start from it, so they agree on where the bar is. Its
 * bar layout is pane-local, so one adds the pane's origin to results and the other subtracts it
 * from the press.
 */
#include "ui/window/text_routing/batch_rename_bar_input.h"

#include <algorithm>

#include "text/text_layout.h"
#include "ui/chrome/footer/rename_bar_layout.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

void set_heights(PaneNode& node, std::optional<std::uint32_t> bar_pane) {
  if (Pane* pane = node.leaf()) {
    // An empty bar_pane equals no id, so with the bar closed this resets the height of each pane
    // reached to 0.
    pane->rename_bar_height = bar_pane == pane->id ? kRenameBarHeight : 0.0F;
  } else if (PaneSplit* split = node.split()) {
    if (split->first) set_heights(*split->first, bar_pane);
    if (split->second) set_heights(*split->second, bar_pane);
  }
}

}  // namespace

void sync_rename_bar_heights(UiState& ui) {
  set_heights(ui.pane_root, ui.batch_rename ? std::optional(ui.batch_rename->pane_id) : std::nullopt);
}

std::optional<PlacedRenameBar> placed_rename_bar(const UiState& ui, const PaneLayout& layout) {
  if (!ui.batch_rename) return std::nullopt;
  const BatchRenameSession& bar = *ui.batch_rename;
  const auto at = std::ranges::find(layout.rects, bar.pane_id, &PaneRect::pane_id);
  const Pane* pane = find_pane_cached(ui, bar.pane_id);
  // The session keeps only a pane id, which may have no rectangle in this layout or no pane behind
  // it.
  if (at == layout.rects.end() || pane == nullptr) return std::nullopt;
  const Rect& r = at->rect;
  const ToolbarLayout toolbar = pane_toolbar_layout(*pane, r.width, r.height);
  return PlacedRenameBar{
      r, rename_bar_layout(r.width, r.height, toolbar.row_height, pane->toolbar_reveal, text::text_width(bar.status))};
}

std::optional<RenameBarField> focused_rename_bar_field(const UiState& ui, const PaneLayout& layout) {
  const std::optional<PlacedRenameBar> placed = placed_rename_bar(ui, layout);
  if (!placed) return std::nullopt;
  const RenameBarLayout& l = placed->bar;
  // Field 0 is the pattern; any other value is treated as the replacement.
  const bool pattern = ui.batch_rename->focused_field == 0;
  const Rect& box = pattern ? l.pattern_box : l.replacement_box;
  const float text_x = pattern ? l.pattern_text_x : l.replacement_text_x;
  const Rect& pane = placed->pane;
  // Only positions move by the pane's origin: in a pane at x 400, a box at 12 lands at 412, while
  // text_width is a length and stays as it is.
  return RenameBarField{Rect{pane.x + box.x, pane.y + box.y, box.width, box.height},
                        CaretSpan{pane.x + text_x, l.text_width}};
}

std::optional<RenameBarElement> batch_rename_bar_press(UiState& ui, const PaneLayout& layout, float x, float y,
                                                       const ui::TabContext& ctx, text::FontContext& fonts) {
  const std::optional<PlacedRenameBar> placed = placed_rename_bar(ui, layout);
  if (!placed) return std::nullopt;
  const RenameBarLayout& l = placed->bar;
  const float px = x - placed->pane.x, py = y - placed->pane.y;
  // The lower edge is exclusive, so a press exactly at top + kRenameBarHeight is already off the
  // bar.
  if (py < l.top || py >= l.top + kRenameBarHeight) return std::nullopt;
  if (holds_point(l.first_button, px, py)) {
    // Closing may end the session, so nothing after this reads it; the layout in use is a local
    // copy.
    close_batch_rename(ui);
    return RenameBarElement::FirstButton;
  }
  if (holds_point(l.second_button, px, py)) {
    apply_batch_rename(ui, ctx, fonts);
    return RenameBarElement::SecondButton;
  }
  if (holds_point(l.pattern_box, px, py)) {
    ui.batch_rename->focused_field = 0;
    return RenameBarElement::Pattern;
  }
  if (holds_point(l.replacement_box, px, py)) {
    ui.batch_rename->focused_field = 1;
    return RenameBarElement::Replacement;
  }
  // On the bar but on none of its parts: a value, unlike the nullopt for a press elsewhere, so the
  // caller can tell the two apart.
  return RenameBarElement::None;
}

}  // namespace quorin::ui
