#include "ui/overlays/picker/picker_name_column.h"

#include <algorithm>

#include "ui/views/details/column_motion.h"

namespace quorin::ui {

bool keep_picker_name_readable(Pane& pane, float list_width) {
  const float floor = std::min(list_width * kPickerNameShare, kPickerNameEnough);
  if (!(pane.name_column_width < floor)) return false;
  pane.name_column_width = floor;
  retarget_column_motion(pane);
  return true;
}

}  // namespace quorin::ui
