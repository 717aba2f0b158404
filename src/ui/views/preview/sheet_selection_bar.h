#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fs/tabs/preview_view.h"
#include "preview/sheets/sheet_preview.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// An index kept inside [0, count): the one clamp of the sheet views, which
// has no answer for an empty range (where a plain clamp would be
// undefined).
std::optional<std::size_t> clamp_index(std::size_t value, std::size_t count);

// The selection kept inside the sheet's shown rows and columns; none for a
// sheet that shows no rows or no columns.
std::optional<fs::SheetSelection> clamp_sheet_selection(const fs::SheetSelection& selection,
                                                        const preview::SheetPreview& sheet);

// The name of a clamped selection: its cell ("B3"), or for a range the
// top-left and bottom-right cells joined by ":" ("A1:C4"), counted from
// where the sheet's used range starts.
std::string selection_reference(const fs::SheetSelection& clamped, const preview::SheetPreview& sheet);

// The text of the selection's cursor cell (its second corner); empty for
// a cell the sheet leaves empty.
std::string_view cursor_cell_text(const fs::SheetSelection& clamped, const preview::SheetPreview& sheet);

// The window's bar over the focused spreadsheet view with a cell
// selection: the pane, the sheet, the clamped cells and their two labels.
struct SheetSelectionBar {
  std::uint32_t pane_id = 0;
  std::uint64_t sheet = 0;
  fs::SheetSelection cells;
  std::string reference;
  text::TextLayout reference_label;
  text::TextLayout cell_label;
};

// Where the bar's selection comes from this frame.
struct SheetBarSource {
  std::uint32_t pane_id = 0;
  std::uint64_t sheet = 0;
  fs::SheetSelection selection;
  const preview::SheetPreview* preview = nullptr;
};

// Brings the bar in step: no source, or a sheet with nothing to select,
// clears it; the same pane, sheet, cells and name keep its labels; else
// both labels are shaped again. True when the bar changed.
bool follow_sheet_selection(std::optional<SheetSelectionBar>& bar, const std::optional<SheetBarSource>& source,
                            text::FontContext& fonts);

}  // namespace quorin::ui
