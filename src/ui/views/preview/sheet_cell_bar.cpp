/*
 * Handles the pointer on the cell bar and reads back the text marked there. sheet_cell_bar gives
 * the bar's rectangle, press_cell_bar captures the byte under a press, and drag_cell_bar turns
 * that byte and the current one into an ordered range on the tab. marked_cell_text later cuts that
 * range out of the sheet's own cell text, not out of the shaped label.
 */
#include "ui/views/preview/sheet_cell_bar.h"

#include <algorithm>

#include "ui/views/preview/text_card_geometry.h"

namespace quorin::ui {

namespace {

// The value text starts a little before its area.
constexpr float kValueReach = 4.0F;

}  // namespace

std::optional<InspectorBar> sheet_cell_bar(const Rect& card, const SheetSelectionBar* bar,
                                           const fs::SheetSelection& selection, std::uint32_t pane_id,
                                           std::uint64_t sheet, bool find_bar_shown, float font_size) {
  if (bar == nullptr || bar->pane_id != pane_id || bar->sheet != sheet || !selection.set) return std::nullopt;
  return inspector_bar_rect(card, find_bar_shown, text::text_width(bar->reference_label), font_size);
}

bool on_cell_bar_value(const InspectorBar& bar, float x, float y) {
  return holds_point(bar.bar, x, y) && x >= bar.value_x - kValueReach;
}

bool press_cell_bar(Tab& tab, DragCapture& capture, std::uint32_t pane_id, const InspectorBar& bar,
                    const text::TextLayout& value, float x, float y) {
  // False lets the caller treat the press as one outside the bar.
  if (!holds_point(bar.bar, x, y)) return false;
  if (!on_cell_bar_value(bar, x, y) || value.text.empty()) return true;
  tab.cell_text_selection = fs::CellTextRange{};
  capture = capture::CellTextSelection{.char_index = byte_at_x(value, x - bar.value_x), .pane_id = pane_id};
  return true;
}

bool drag_cell_bar(Tab& tab, const capture::CellTextSelection& held, const InspectorBar& bar,
                   const text::TextLayout& value, float x) {
  if (value.text.empty()) return false;
  const std::size_t at = byte_at_x(value, x - bar.value_x);
  // The value may have become shorter since the press, so the held byte is pulled back to its end.
  const std::size_t pressed = std::min<std::size_t>(held.char_index, value.text.size());
  const fs::CellTextRange next = at == pressed ? fs::CellTextRange{}
                                               : fs::CellTextRange{.start = std::min(at, pressed),
                                                                   .end = std::max(at, pressed),
                                                                   .set = true};
  fs::CellTextRange& marked = tab.cell_text_selection;
  // Offsets count only while a range is set; two unset ranges are equal whatever they hold.
  if (marked.set == next.set && (!next.set || (marked.start == next.start && marked.end == next.end))) return false;
  marked = next;
  return true;
}

std::optional<std::string> marked_cell_text(const fs::SheetSelection& selection, const fs::CellTextRange& marked,
                                            const preview::SheetPreview& sheet) {
  if (!marked.set || !selection.set) return std::nullopt;
  const std::optional<fs::SheetSelection> cells = clamp_sheet_selection(selection, sheet);
  if (!cells) return std::nullopt;
  const std::string_view text = cursor_cell_text(*cells, sheet);
  // The range may be longer than the text. Marking 6 to 20 in a 10-byte text yields bytes 6 to 9.
  // Clamping start first keeps the bounds of the next clamp in order, which std::clamp requires.
  const std::size_t start = std::min(marked.start, text.size());
  const std::size_t end = std::clamp(marked.end, start, text.size());
  if (start == end) return std::nullopt;
  return std::string(text.substr(start, end - start));
}

}  // namespace quorin::ui
