#pragma once

#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// The share of the picker view's list the Name column keeps at least, and
// the width beyond which it asks for no more.
inline constexpr float kPickerNameShare = 0.45F;
inline constexpr float kPickerNameEnough = 240.0F;

// The folder picker's view is narrow: fitted like a pane, its Name column
// would shrink to its floor and show no names. After a fit it keeps at
// least its share of the list (the other columns keep their widths and run
// past the right edge). True when it widened the column.
bool keep_picker_name_readable(Pane& pane, float list_width);

}  // namespace quorin::ui
