/*
 * Decides whether a single dragged file would be shown in the preview pane under the pointer, and
 * returns that pane's body and id. The conditions run from the drag itself to the pane and its
 * active tab, and the first that fails gives no zone.
 */
#include "ui/window/drag/preview_drop_zone.h"

#include "fs/locations/location.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_hit.h"

namespace quorin::ui {

std::optional<std::pair<Rect, std::uint32_t>> preview_drop_zone(const UiState& ui, bool is_item_drag,
                                                                std::size_t item_count, std::string_view first_item,
                                                                const Rect& content) {
  if (!is_item_drag || item_count != 1 || !fs::is_real_location(first_item)) return std::nullopt;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const std::optional<PaneRect> at = pane_at(layout_panes(ui, content), x, y);
  if (!at) return std::nullopt;
  const Pane* pane = find_pane_cached(ui, at->pane_id);
  if (pane == nullptr || pane->tabs.empty() || !active_tab(*pane).preview) return std::nullopt;
  const float header = pane_header_height(pane_header_metrics(pane->tab_strip_height), false);
  const Rect& r = at->rect;
  // The border line still belongs to the header: with the pane at y 100 and a header of 40, a
  // pointer at 140 is refused and one at 141 accepted.
  if (y <= r.y + header) return std::nullopt;
  return std::pair{Rect{r.x, r.y + header, r.width, r.height - header}, at->pane_id};
}

}  // namespace quorin::ui
