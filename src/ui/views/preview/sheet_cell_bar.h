#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fs/tabs/preview_view.h"
#include "preview/sheets/sheet_preview.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/views/preview/sheet_selection_bar.h"

namespace quorin::ui {

// The cell bar over a sheet card, as it is painted: the window's bar must
// name the pane (`pane_id`) and the sheet the card shows and the tab must
// have cells selected; none then, or when the card has no room for it.
// It sits lower while the find bar is shown over the card.
std::optional<InspectorBar> sheet_cell_bar(const Rect& card, const SheetSelectionBar* bar,
                                           const fs::SheetSelection& selection, std::uint32_t pane_id,
                                           std::uint64_t sheet, bool find_bar_shown, float font_size);

// Whether the point lies on the bar's value text: inside the bar and at or
// right of 4 px before the value area (the margin makes the text's first
// letter easy to reach).
bool on_cell_bar_value(const InspectorBar& bar, float x, float y);

// A press inside the bar is the bar's (true) wherever it lands. On the
// value text of a cell that has one, the marked text starts over and the
// pointer is captured at the byte under it.
bool press_cell_bar(Tab& tab, DragCapture& capture, std::uint32_t pane_id, const InspectorBar& bar,
                    const text::TextLayout& value, float x, float y);

// While the pointer is captured: the marked text runs from the pressed byte
// to the byte under `x` (nothing when they are the same). True when it
// changed.
bool drag_cell_bar(Tab& tab, const capture::CellTextSelection& held, const InspectorBar& bar,
                   const text::TextLayout& value, float x);

// The marked part of the selected cell's text (the selection's second
// corner, kept inside the sheet); none when nothing is marked.
std::optional<std::string> marked_cell_text(const fs::SheetSelection& selection, const fs::CellTextRange& marked,
                                            const preview::SheetPreview& sheet);

}  // namespace quorin::ui
