/*
 * Puts back the last deleted tag or removed bookmark: each undo takes the kept item from the
 * store, restores it, and refreshes the views only when the restore succeeded.
 */
#include "ui/window/actions/removal_undo.h"

#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_signals.h"
#include "store/tags/removed_tag.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/tabs/pane_reloads.h"

namespace quorin::ui {

bool undo_tag_delete(UiState& ui, const TabContext& ctx) {
  const std::optional<store::RemovedTag> removed = store::take_removed_tag();
  if (!removed) return false;
  const bool restored = store::change_tags([&](store::TagStore& tags) { return store::restore_removed_tag(tags, *removed); });
  if (restored) refresh_virtual_location_tabs(window_panes(ui), ctx);
  return restored;
}

bool undo_bookmark_remove(UiState& ui, text::FontContext& fonts) {
  const std::optional<store::Bookmark> removed = store::take_removed_bookmark();
  // The null check comes first because the right side dereferences removed. The handle from
  // lock_bookmark_store is a temporary of this condition, gone before the sidebar rows are
  // rebuilt.
  if (!removed || !store::restore_removed_bookmark(*store::lock_bookmark_store(), *removed)) return false;
  store::mark_settings_changed();
  rebuild_bookmark_rows(*ui.sidebar, fonts);
  return true;
}

}  // namespace quorin::ui
