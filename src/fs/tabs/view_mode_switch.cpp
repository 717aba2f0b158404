#include "fs/tabs/view_mode_switch.h"

#include "fs/tabs/column_view.h"
#include "fs/tabs/gallery_position.h"

namespace quorin::fs {

void switch_view_mode(FileTab& tab, ViewMode mode) {
  const bool changed = tab.view_mode != mode;
  tab.view_mode = mode;
  if (!changed) return;
  if (mode == ViewMode::Gallery) sync_gallery_to_cursor(tab);
  if (mode == ViewMode::Columns) sync_column_stack(tab);
}

}  // namespace quorin::fs
