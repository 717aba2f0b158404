#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/chrome/nav/dropdown_rows.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What the two drop-downs of a pane draw with.
struct DropdownCanvas {
  gpu::DrawList& list;
  const store::ThemePalette& palette;
  const gpu::WindowIcons* icons = nullptr;  // none: rows without icons
  const text::TextLayout& ellipsis;
  std::uint16_t glyph_size = 14;
};

// The panel of a drop-down (`panel` is pane-local, (x0, y0) the pane's
// origin): a radius-8 `bg_float` box that hides hover beneath it, with an
// accent-tint fill behind the current row and an accent-wash fill behind the
// hovered one when given.
void draw_dropdown_frame(gpu::DrawList& list, const store::ThemePalette& palette, const Rect& panel,
                         std::optional<std::size_t> current_row, std::optional<std::size_t> hovered_row, float x0,
                         float y0, float row_height);

// The back/forward list of the pane's active tab, while open, over the pane
// at `pane_rect`; its rows are the pane's shaped history labels.
void draw_history_dropdown(const DropdownCanvas& canvas, const Rect& pane_rect, const Pane& pane);

// The breadcrumb's folder list, while one is open, over the pane whose
// origin is (x0, y0).
void draw_folder_list_dropdown(const DropdownCanvas& canvas, const Pane& pane, float x0, float y0);

}  // namespace quorin::ui
