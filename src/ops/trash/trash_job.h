#pragma once

#include <filesystem>
#include <vector>

#include "ops/jobs/file_job.h"
#include "ops/transfer/transfer_record.h"
#include "ops/transfer/transfer_target.h"

namespace quorin::ops {

struct TrashOutcome {
  TransferRecords records;  // (path before, path in the Trash), moved
  std::uint64_t succeeded = 0;
  std::uint64_t failed = 0;
};

// Moves the items to the Trash in batches of 32 on the calling thread: an
// item still there afterwards failed; the moved ones make one undo record.
// Records the activity entry unless the job was cancelled.
TrashOutcome run_trash(FileJob& job, const std::vector<std::filesystem::path>& items, const TrashItems& trash);

// Starts a "file-delete" job moving the items to the Trash; nothing for an
// empty list. The job, for who watches it.
FileJobRef spawn_trash_job(std::vector<std::filesystem::path> items, Waker waker);

}  // namespace quorin::ops
