#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

struct UiState;

// Where a drop lands relative to a sidebar row.
enum class RowDropZone : std::uint8_t { Into, Before, After };

// The marker of such a drop, in window pixels: a 2-px line across the
// row's top (before) or bottom (after), or the whole row filled (into).
// None when the row is not laid out.
struct RowDropMark {
  Rect rect{};
  bool fill = false;
};
std::optional<RowDropMark> sidebar_row_drop_mark(const SidebarFrame& f, std::size_t section, std::size_t row,
                                                 RowDropZone zone);

// The sidebar's markers of the drags in progress, on layer 1 clipped to the
// sidebar: a dragged Tags or Bookmarks row's drop place, a dragged
// favourite's place among the bookmarks (or the Bookmarks tab), and the
// docking slot of a dragged tab that shows a sidebar section.
void draw_sidebar_drag_marks(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, const UiState& ui);

}  // namespace quorin::ui
