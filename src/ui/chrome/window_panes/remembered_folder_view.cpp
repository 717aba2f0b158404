/*
 * Gives a tab the view stored for its folder, then brings the columns stack or the gallery into
 * line with it.
 */
#include "ui/chrome/window_panes/remembered_folder_view.h"

#include "fs/tabs/folder_view_store.h"
#include "fs/tabs/view_settings.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {

void settle_shown_view(Tab& tab) {
  if (tab.view_mode == fs::ViewMode::Columns) sync_column_stack(tab);
  if (tab.view_mode == fs::ViewMode::Gallery) sync_gallery_to_cursor(tab);
}

bool apply_remembered_folder_view(Tab& tab, const base::Clock& clock) {
  if (tab.folder_views_off) return false;
  const auto view = fs::lookup_folder_view(tab.location);
  if (!view) return false;
  apply_folder_view(tab, *view, clock);
  // Settling branches on the view mode, which the applied view may just have changed, so it has to
  // come second.
  settle_shown_view(tab);
  return true;
}

Tab tab_in_remembered_view(const TabContext& ctx, std::string_view location) {
  Tab tab = file_tab_from_session(ctx, location);
  // With nothing remembered, the snapshot is taken of the view the new tab came with.
  if (!apply_remembered_folder_view(tab)) fs::snapshot_view(tab);
  return tab;
}

}  // namespace quorin::ui
