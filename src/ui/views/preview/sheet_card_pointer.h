#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "preview/sheets/sheet_preview.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/preview/sheet_card_layout.h"

namespace quorin::ui {

// What lies under a window point on a sheet card, laid out exactly as the
// painter lays it out at the UI font size: a cell, a sheet tab, or nothing.
struct SheetCardHit {
  std::optional<GridCell> cell;
  std::optional<std::size_t> tab;
};
SheetCardHit sheet_card_point(const Rect& card, const preview::SheetPreview& sheet, const DigitLabels& digits,
                              const SheetViewMemory& view, float x, float y);

// A press on a sheet card: a sheet tab shows that sheet (from its top-left
// corner, nothing selected); a cell of a preview tab becomes the selection
// and the pointer is captured to extend it. False when nothing changed.
bool press_sheet_card(Tab& tab, SheetViewMemory& view, DragCapture& capture, std::uint32_t pane_id,
                      const SheetCardHit& hit);

// While the pointer is captured: the selection runs from the pressed cell
// to the cell under the pointer. True when it changed.
bool drag_sheet_card(Tab& tab, const std::optional<GridCell>& cell);

}  // namespace quorin::ui
