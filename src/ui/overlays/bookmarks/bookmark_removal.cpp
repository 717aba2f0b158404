/*
 * Takes a bookmark out of the shared store and records the removal as an activity. The lock covers
 * the removal alone; marking the settings and recording come after it, and only when a bookmark
 * was removed.
 */
#include "ui/overlays/bookmarks/bookmark_removal.h"

#include "fs/locations/location.h"
#include "ops/jobs/record_activity.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_signals.h"

namespace quorin::ui {

void record_bookmark_activity(store::ActivityKind kind, std::string name) {
  ops::ActivityPayload payload;
  // The detail is the name the toast and the activity panel say.
  payload.detail = name;
  // `name` is given away here, so the detail above has to be copied first.
  payload.names.push_back(std::move(name));
  ops::record_activity(kind, 1, 0, std::move(payload));
}

std::optional<store::Bookmark> remove_bookmark_recorded(std::string_view path) {
  std::optional<store::Bookmark> removed;
  {
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    removed = store::remove_bookmark(*store, path);
  }
  if (!removed) return std::nullopt;
  store::mark_settings_changed();
  record_bookmark_activity(store::ActivityKind::bm_del,
                           removed->name.empty() ? fs::file_name_of(removed->path) : removed->name);
  return removed;
}

}  // namespace quorin::ui
