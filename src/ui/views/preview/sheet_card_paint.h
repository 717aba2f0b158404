#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "fs/tabs/preview_view.h"
#include "gpu/draw_list.h"
#include "preview/sheets/sheet_preview.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/digit_string.h"

namespace quorin::ui {

// A find match on a sheet: a loaded row and a shown column.
struct SheetFindMatch {
  std::size_t row = 0;
  std::size_t column = 0;
  bool operator==(const SheetFindMatch&) const = default;
};

// The selected cell's full content as the inspector bar shows it.
struct CellInspector {
  const text::TextLayout* address = nullptr;
  const text::TextLayout* content = nullptr;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> selected;  // bytes of the content
};

// What the user marked on the sheet.
struct SheetCardView {
  fs::SheetSelection selection{};
  std::span<const SheetFindMatch> matches{};  // sorted by row
  std::optional<std::size_t> current_match{};
  bool find_bar_shown = false;
  std::optional<CellInspector> inspector{};
};

struct SheetCardPaint {
  Rect card{};
  const preview::SheetPreview* sheet = nullptr;
  const DigitLabels* digits = nullptr;
  float font_size = 14;
  float scroll_x = 0;
  float scroll_y = 0;
  const store::ThemePalette* palette = nullptr;
  SheetCardView view{};
};

// Paints the sheet: row numbers, column letters, grid lines, cell texts
// (numbers right-aligned when they fit, every text cut glyph by glyph at
// its cell), find matches, the selection, the notice row of a sheet cut
// short, the sheet tabs and the cell inspector. Cells whose labels are not
// shaped yet stay blank; painting never shapes.
void draw_sheet_card(gpu::FrameLayers& frame, std::size_t layer, const SheetCardPaint& paint);

}  // namespace quorin::ui
