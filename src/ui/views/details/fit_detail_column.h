#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// The width that shows a details column's header and the content of the
// first 4096 rows in full: `column` is a kind, or the name column's code.
// Rows not shaped yet are shaped first. Kept between the column's minimum
// (50 for the name, 32 for the others) and the list's width less its
// margins; the Age column is fitted to its header alone.
float fitted_column_width(Tab& tab, const ui::TabContext& ctx, const SharedLabels& labels,
                          std::uint8_t column, float list_width);

// Fits the column of the pane's active tab; true when its width moved by
// half a pixel or more and was stored.
bool fit_detail_column(Pane& pane, const ui::TabContext& ctx, const SharedLabels& labels, std::uint8_t column,
                       float list_width);

}  // namespace quorin::ui
