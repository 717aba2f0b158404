#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "ops/jobs/conflict_question.h"
#include "ops/jobs/file_job.h"
#include "ops/naming/sibling_name.h"
#include "ops/temporaries/job_temporaries.h"

namespace quorin::ops {

// Where one item goes. replace_in_place: the item overwrites an existing item
// of its kind (a file) or merges into an existing folder.
struct TransferTarget {
  enum class Kind : std::uint8_t { Place, Skip, Cancelled, Refused };
  Kind kind = Kind::Skip;
  std::filesystem::path target;
  bool replace_in_place = false;
  std::error_code refusal;  // why, for Refused: the item fails with it

  static TransferTarget place(std::filesystem::path path, bool replace) {
    return {Kind::Place, std::move(path), replace, {}};
  }
  static TransferTarget skip() { return {}; }
  static TransferTarget cancelled() { return {Kind::Cancelled, {}, false, {}}; }
  static TransferTarget refused(std::error_code why) { return {Kind::Refused, {}, false, why}; }
  bool operator==(const TransferTarget&) const = default;
};

// Moves items to the Trash, giving (path before, path in the Trash) for each
// that went; the rest are absent.
using TrashItems = std::function<std::vector<std::pair<std::filesystem::path, std::filesystem::path>>(
    std::span<const std::filesystem::path>)>;

// Moves an item by one rename when the volume allows (try_move_by_rename);
// false leaves it to be copied.
using MoveByRename = std::function<bool(const std::filesystem::path& source, const std::filesystem::path& target,
                                        bool replace_in_place)>;

// What a batch carries from item to item.
struct TransferContext {
  TransferContext(FileJob& job_ref, ConflictPolicy policy_value, bool moving_items = false, TrashItems trash_items = {})
      : job(job_ref), policy(policy_value), moving(moving_items), trash(std::move(trash_items)) {}

  FileJob& job;
  // The job's temporaries, recorded in the user's data folder while it runs.
  JobTemporaries temporaries{job_temporaries_folder()};
  ConflictPolicy policy = 0;  // read once when the job starts
  bool moving = false;        // the items are cut
  // Moves the other-kind item out of the way for a Replace; without one such
  // a Replace is a Skip, so nothing is overwritten by an item of the other kind.
  TrashItems trash;
  TakenNames taken;  // targets given out earlier in this batch
  MoveByRename move_by_rename;  // none: try_move_by_rename
};

// The identity of a file: a clash with the item itself is never a Replace.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);

}  // namespace quorin::ops
