#pragma once

#include <cstddef>
#include <optional>

#include "ui/views/file_view/tab.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where column `column` of a columns view shows, pane-local, over the
// view's `list` area and its lists' `band`: with a row, that row's extent
// in the column clipped to the lists; without one, the whole column inset
// from its edges. None when the view has no room, the column does not
// exist or is scrolled out of the area, or the row lies outside the lists.
std::optional<Rect> column_view_rect(const Tab& tab, std::size_t column, std::optional<std::size_t> row,
                                     const ListArea& list, const ColumnsBand& band);

// The same for the active tab of `pane` at `pane_rect`, in window pixels,
// over the view area its header, details panel and footer leave.
std::optional<Rect> column_view_rect_in_pane(const Pane& pane, const Rect& pane_rect, std::size_t column,
                                             std::optional<std::size_t> row);

}  // namespace quorin::ui
