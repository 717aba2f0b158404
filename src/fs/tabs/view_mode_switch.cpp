/*
 * Stores a tab's new view mode, then prepares the gallery or columns view; choosing the current
 * mode again does nothing.
 */
#include "fs/tabs/view_mode_switch.h"

#include "fs/tabs/column_view.h"

namespace quorin::fs {

void switch_view_mode(FileTab& tab, ViewMode mode) {
  const bool changed = tab.view_mode != mode;
  tab.view_mode = mode;
  if (!changed) return;
  if (mode == ViewMode::Gallery) note_change(tab, TabChange::Kind::GalleryToCursor);
  if (mode == ViewMode::Columns) sync_column_stack(tab);
}

}  // namespace quorin::fs
