#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ops/jobs/file_job.h"
#include "platform/files/trash.h"

namespace quorin::ops {

// A Trash item about to be removed for good: its name in the "files" folder
// of a known Trash, where it was trashed from (for the activity entry) and
// whether the item itself is a folder (a link to one is not).
struct PurgeTarget {
  std::filesystem::path trash_root;
  std::string name;
  std::string former_location;
  bool is_folder = false;
  bool operator==(const PurgeTarget&) const = default;
};

// Splits a Trash-item location and accepts it only when its item lies
// directly in the "files" folder of one of `trashes`; the record's text is
// never consulted. None as well when the item can no longer be examined.
std::optional<PurgeTarget> resolve_purge_target(std::string_view location,
                                                const std::vector<platform::TrashFolder>& trashes);

struct PurgeOutcome {
  std::uint64_t purged = 0;
  std::uint64_t failed = 0;
};

// Removes the Trash items (Trash-item locations) for good on the calling
// thread: "files/<name>" with everything below it, never following a link,
// then "info/<name>.trashinfo". An item gone since it was listed fails. Every
// purged item raises the Trash generation; the activity entry is recorded
// unless the job was cancelled.
PurgeOutcome run_trash_purge(FileJob& job, const std::vector<std::string>& items,
                             const std::vector<platform::TrashFolder>& trashes);

// The job a confirmed purge runs under, registered now.
FileJobRef begin_trash_purge_job(const std::vector<std::string>& items);
// Starts the "trash-purge" thread for that job over the Trash folders that
// exist now.
void spawn_trash_purge(FileJobRef job, std::vector<std::string> items, Waker waker);

}  // namespace quorin::ops
