/*
 * Finds what a window point hits on a sheet card and applies presses and drags to the tab's state.
 * sheet_card_point rebuilds the layout from the remembered scroll position; its hit goes to
 * press_sheet_card, which switches sheets or starts a selection and captures the pointer.
 * drag_sheet_card then moves only the selection's last corner.
 */
#include "ui/views/preview/sheet_card_pointer.h"

#include "store/settings/look_settings.h"

namespace quorin::ui {

SheetCardHit sheet_card_point(const Rect& card, const preview::SheetPreview& sheet, const DigitLabels& digits,
                              const SheetViewMemory& view, float x, float y) {
  const std::optional<SheetCardLayout> layout =
      sheet_card_layout(card, sheet, store::font_size(), widest_digit_width(digits), view.scroll_x, view.scroll_y);
  if (!layout) return {};
  return SheetCardHit{.cell = sheet_cell_at(*layout, sheet, x, y), .tab = sheet_tab_at(*layout, x, y)};
}

bool press_sheet_card(Tab& tab, SheetViewMemory& view, DragCapture& capture, std::uint32_t pane_id,
                      const SheetCardHit& hit) {
  if (hit.tab) {
    if (*hit.tab == view.sheet) return false;
    // Rebuilding the memory keeps just the path; the old sheet's scroll position and selection
    // would point at unrelated cells.
    view = SheetViewMemory{.path = view.path, .sheet = static_cast<std::uint32_t>(*hit.tab), .scroll_x = 0, .scroll_y = 0};
    if (tab.preview) {
      tab.sheet_selection = fs::SheetSelection{};
      tab.cell_text_selection = fs::CellTextRange{};
    }
    return true;
  }
  if (!tab.preview || !hit.cell) return false;
  // Both corners start on the pressed cell, so a press without a drag selects one cell.
  tab.sheet_selection = fs::SheetSelection{.first_row = hit.cell->row,
                                                    .first_column = hit.cell->column,
                                                    .last_row = hit.cell->row,
                                                    .last_column = hit.cell->column,
                                                    .set = true};
  tab.cell_text_selection = fs::CellTextRange{};
  capture = capture::SheetSelection{.pane_id = pane_id};
  return true;
}

bool drag_sheet_card(Tab& tab, const std::optional<GridCell>& cell) {
  if (!tab.preview || !cell || !tab.sheet_selection.set) return false;
  fs::SheetSelection& s = tab.sheet_selection;
  // Moves within the same cell report no change and leave the marked cell text alone.
  if (s.last_row == cell->row && s.last_column == cell->column) return false;
  s.last_row = cell->row;
  s.last_column = cell->column;
  tab.cell_text_selection = fs::CellTextRange{};
  return true;
}

}  // namespace quorin::ui
