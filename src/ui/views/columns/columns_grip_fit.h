#pragma once

#include <cstddef>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/columns/fit_column_width.h"

namespace quorin::ui {

// Measures entry names with the tab's item labels at its item size; none
// for every name while the window gives no shaper.
MeasureName item_name_measure(const Tab& tab, const ui::TabContext& ctx);

// A press on a column's resize grip: a column at its fitted width (within
// half a pixel) that was fitted in this folder gets back the width it had
// before; any other column remembers its width and takes the fitted one.
// False when the column does not exist or has nothing to measure.
bool fit_or_restore_column(Tab& tab, std::size_t column, const MeasureName& measure);

}  // namespace quorin::ui
