/*
 * Decides whether the pointer is over selectable-looking preview text by hit-testing the shown
 * card in window coordinates. A text file is judged by its card and scrollbars, and any other item
 * by the cell bar alone.
 */
#include "ui/window/hover/preview_text_cursor.h"

#include <optional>
#include <string>

#include "preview/requests/file_kinds.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/info_panel/pane_preview_press.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

bool over_preview_text(const UiState& ui, const Pane& pane, const PaneLayout& layout, float x, float y) {
  if (pane.tabs.empty()) return false;
  const Tab& tab = active_tab(pane);
  const std::optional<std::string> item = shown_preview_item(ui, tab);
  const std::optional<Rect> card = info_panel_rect_in_window(pane, layout);
  if (!item || !card || !holds_point(*card, x, y)) return false;
  const WindowPreviewLookup previews(ui.preview);
  // The sheet bar and the find bar each belong to one pane, so another pane gets null for them and
  // is laid out without them.
  const ShownCards cards{.labels = ui.shared_labels,
                         .previews = previews,
                         .memory = ui.preview_memory,
                         .sheet_bar = ui.sheet_bar && ui.sheet_bar->pane_id == pane.id ? &*ui.sheet_bar : nullptr,
                         .find = ui.find_bar && ui.find_bar->pane_id == pane.id ? &*ui.find_bar : nullptr};
  if (preview::is_text_file(*item)) {
    if (previews.text_preview(*item) == nullptr) return false;
    const std::optional<PreviewScrollbars> bars = shown_scrollbars(cards, tab, *item, *card);
    // Without scrollbars the whole card counts as text.
    return !bars || !scrollbar_axis_at(*bars, x, y);
  }
  const std::optional<InspectorBar> bar = shown_cell_bar(cards, tab, pane.id, *item, *card);
  return bar && on_cell_bar_value(*bar, x, y);
}

}  // namespace quorin::ui
