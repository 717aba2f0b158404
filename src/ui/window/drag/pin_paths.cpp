/*
 * Files dropped paths into the bookmark store, then reports the outcome as an activity entry or a
 * toast. Paths are first filtered by what exists on disk, then added or moved under one store
 * lock, and the report is made after that lock is released.
 */
#include "ui/window/drag/pin_paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "i18n/text_lookup.h"
#include "ops/jobs/record_activity.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_signals.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// Looks at a link itself, not its target, so a dangling link still counts as existing.
bool exists_on_disk(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

}  // namespace

bool pin_paths_as_bookmarks(UiState& ui, std::span<const std::string> paths, std::optional<std::uint32_t> folder) {
  std::vector<std::string> existing;
  // The disk is asked before the store is locked, so slow storage does not hold up other users of
  // the bookmarks.
  for (const std::string& path : paths) {
    if (exists_on_disk(path)) existing.push_back(path);
  }
  std::uint64_t pinned = 0;
  {
    const store::LockedBookmarkStore store = store::lock_bookmark_store();
    // Read before the folder is expanded, so a revision raised by that alone also marks the
    // settings changed, even if no path is counted.
    const std::uint64_t revision = store->revision;
    if (folder) store::expand_bookmark_folder(*store, *folder);
    for (const std::string& path : existing) {
      const bool done = store::is_bookmarked(store->bookmarks, path)
                            ? store::move_bookmark(*store, path, folder, std::nullopt)
                            : store::add_bookmark_to_folder(*store, path, folder);
      if (done) ++pinned;
    }
    if (store->revision != revision) store::mark_settings_changed();
  }
  if (pinned > 0) {
    ops::ActivityPayload payload;
    // A count above zero means existing is not empty, so front() is valid. It must be read before
    // the list is moved into names, which holds all existing paths, including those not counted in
    // pinned.
    payload.folder = std::filesystem::path(existing.front()).parent_path().string();
    payload.names = std::move(existing);
    ops::record_activity(store::ActivityKind::bm_add, pinned, 0, std::move(payload));
    return true;
  }
  // Saying "already bookmarked" for items that are gone would be wrong.
  const i18n::TextId why = existing.empty() ? i18n::TextId::toast_pin_missing : i18n::TextId::toast_dirs_already_bookmarked;
  push_toast(ui.toasts, ToastKind::Accent, std::string(i18n::tr(why)));
  return false;
}

}  // namespace quorin::ui
