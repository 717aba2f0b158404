/*
 * Deletes chosen Trash items for good as a file job on a thread of its own. begin_trash_purge_job
 * registers the job; spawn_trash_purge then starts the thread, which looks up the Trash folders
 * and calls run_trash_purge. That resolves each location to a PurgeTarget inside a known Trash and
 * lets purge_one remove the item and its record. Progress and cancelling go through the shared
 * FileJob.
 */
#include "ops/trash/purge_job.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/fatal.h"
#include "fs/locations/location.h"
#include "fs/places/merged_trash.h"
#include "fs/places/trash_item_info.h"
#include "ops/jobs/activity_payload.h"
#include "ops/jobs/file_job_list.h"
#include "ops/jobs/job_thread.h"
#include "ops/jobs/record_activity.h"
#include "ops/transfer/remove_path.h"
#include "base/unique_fd.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

// Opens root/sub as a folder, refusing a link in its place.
base::UniqueFd open_trash_part(const sfs::path& root, const char* sub) {
  base::UniqueFd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return dir;
  // The root's descriptor closes on return; the opened part does not depend on it.
  return base::UniqueFd(::openat(dir.get(), sub, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// True when nothing is left at files/<name> (removed now or gone since it
// was examined). What was no folder then is only unlinked: a link to a
// folder goes, the folder it points to stays.
bool purge_one(const PurgeTarget& target) {
  const base::UniqueFd files = open_trash_part(target.trash_root, "files");
  // A missing folder means the item is gone as well, which counts as purged. Other errors are
  // failures.
  if (!files.valid()) return errno == ENOENT;
  // The unlinkat branch passes no flags and so does not remove a folder: an item that turned into
  // one since it was examined fails instead of being emptied.
  if (target.is_folder) {
    const OpResult removed = remove_at(files.get(), target.name);
    if (!removed && removed.error() != std::errc::no_such_file_or_directory) return false;
  } else if (::unlinkat(files.get(), target.name.c_str(), 0) != 0 && errno != ENOENT) {
    return false;
  }
  // The record goes last, so an item that could not be removed keeps it. Failing to delete the
  // record does not fail the purge.
  if (const base::UniqueFd info = open_trash_part(target.trash_root, "info"); info.valid()) {
    ::unlinkat(info.get(), (target.name + ".trashinfo").c_str(), 0);
  }
  return true;
}

}  // namespace

std::optional<PurgeTarget> resolve_purge_target(std::string_view location,
                                                const std::vector<platform::TrashFolder>& trashes) {
  const std::optional<fs::TrashItemInfo> info = fs::trash_item_info(location);
  if (!info) return std::nullopt;
  const sfs::path item(info->path);
  if (!item.is_absolute()) return std::nullopt;
  const sfs::path normal = item.lexically_normal();
  const std::string name = normal.filename().string();
  // The path must already be in normal form: "/t/files/../x" becomes "/t/x", differs from the
  // input and is refused. A trailing slash leaves an empty name and is refused too.
  if (name.empty() || name == "." || name == ".." || normal != item) return std::nullopt;
  for (const platform::TrashFolder& trash : trashes) {
    // Only a direct child matches: with the root "/t", "/t/files/x" is accepted, but
    // "/t/files/d/x" has the parent "/t/files/d" and is not.
    if (normal.parent_path() != (trash.root / "files").lexically_normal()) continue;
    // Without a put-back path the item's path in the Trash stands in as its former location.
    return PurgeTarget{.trash_root = trash.root,
                       .name = name,
                       .former_location = info->put_back_path.value_or(info->path),
                       .is_folder = info->is_folder};
  }
  return std::nullopt;
}

PurgeOutcome run_trash_purge(FileJob& job, const std::vector<std::string>& items,
                             const std::vector<platform::TrashFolder>& trashes) {
  job.total_bytes = 0;
  job.total_items = items.size();
  if (job.set_state_unless_finished(FileJobState::Running)) bump_file_job_generation();
  PurgeOutcome out;
  std::vector<sfs::path> former;
  for (const std::string& item : items) {
    if (job.cancelled()) break;
    const std::optional<PurgeTarget> target = resolve_purge_target(item, trashes);
    if (target && purge_one(*target)) {
      ++out.purged;
      bump_trash_generation();
      former.emplace_back(target->former_location);
    } else {
      ++out.failed;
    }
    // Failed items count as done too, so an uncancelled job reaches its total.
    job.done_items.fetch_add(1);
  }
  // The counts of what was purged before the cancel are still returned.
  if (job.cancelled()) return out;
  record_activity(store::ActivityKind::del_perm, out.purged, out.failed, payload_of_items(former));
  return out;
}

// Names the job after the first item whose location parses and yields a file name. If none does,
// the name is empty, while the item count still covers the full list.
FileJobRef begin_trash_purge_job(const std::vector<std::string>& items) {
  std::string first;
  for (const std::string& item : items) {
    if (const auto parts = fs::parse_trash_item_location(item)) {
      first = sfs::path(parts->item).filename().string();
      if (!first.empty()) break;
    }
  }
  return begin_file_job(FileJobKind::DeletePermanently, first, "", items.size());
}

void spawn_trash_purge(FileJobRef job, std::vector<std::string> items, Waker waker) {
  auto started = start_file_job_thread(
      "trash-purge", std::move(job),
      [items = std::move(items)](FileJob& j) {
        fs::TrashSources sources = fs::trash_sources();
        std::vector<platform::TrashFolder> trashes = std::move(sources.volumes);
        // resolve_purge_target takes the first match, so the home Trash is tried before those of
        // the volumes.
        if (sources.home) trashes.insert(trashes.begin(), *sources.home);
        run_trash_purge(j, items, trashes);
      },
      std::move(waker));
  if (!started) base::fatal("failed to spawn thread");
  // Nobody joins the thread. Its closure owns the items, so it does not depend on the caller's
  // list.
  started->detach();
}

}  // namespace quorin::ops
