/*
 * Passes a wheel step to the text or spreadsheet card of a pane's active tab. The scroll position
 * is remembered per tab id in the window's preview memory and belongs to one path, so it starts
 * anew when the tab shows another item. Text is tried first, and a spreadsheet only when no text
 * preview is found.
 */
#include "ui/window/input/preview_wheel.h"

#include <optional>
#include <string>

#include "preview/requests/file_kinds.h"
#include "store/settings/look_settings.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/preview/preview_card_wheel.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

bool preview_card_wheel(UiState& ui, const Pane& pane, const PaneLayout& layout, const WheelAt& at) {
  if (pane.tabs.empty()) return false;
  const Tab& tab = active_tab(pane);
  const std::optional<std::string> path = shown_preview_item(ui, tab);
  const std::optional<Rect> card = info_panel_rect_in_window(pane, layout);
  if (!path || !card || !touches_point(*card, at.x, at.y)) return false;
  const auto dx = static_cast<float>(at.dx);
  const auto dy = static_cast<float>(at.dy);
  const WindowPreviewLookup lookup(ui.preview);
  const float font_size = store::font_size();
  TabPreviewMemory& kept = ui.preview_memory.tabs[tab.tab_id];
  if (const preview::TextPreview* text = lookup.text_preview(*path)) {
    if (kept.text_view.path != *path) kept.text_view = TextViewMemory{.path = *path, .scroll = 0.0F};
    return text_card_wheel(kept.text_view, *text, *card, font_size, widest_digit_width(ui.shared_labels.digits),
                           at.horizontal_flag, dx, dy);
  }
  if (!preview::is_spreadsheet_file(*path)) return false;
  // Must precede the lookup below, which uses the remembered sheet: a newly shown file would
  // otherwise be asked for the sheet chosen in the previous one.
  if (kept.sheet_view.path != *path) kept.sheet_view = SheetViewMemory{.path = *path};
  const preview::SheetPreview* sheet = lookup.sheet_preview(*path, kept.sheet_view.sheet);
  if (sheet == nullptr) return false;
  // The grid is laid out at the scroll position held before this step, which sheet_card_wheel then
  // changes.
  const std::optional<SheetCardLayout> grid =
      sheet_card_layout(*card, *sheet, font_size, widest_digit_width(ui.shared_labels.digits),
                        kept.sheet_view.scroll_x, kept.sheet_view.scroll_y);
  return grid && sheet_card_wheel(kept.sheet_view, *grid, at.horizontal_flag, dx, dy);
}

}  // namespace quorin::ui
