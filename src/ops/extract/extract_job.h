#pragma once

#include <filesystem>
#include <optional>

#include "ops/extract/extract_target.h"
#include "ops/jobs/file_job.h"
#include "ops/transfer/transfer_target.h"
#include "store/activity/activity_entry.h"

namespace quorin::ops {

struct ExtractRequest {
  std::filesystem::path archive;
  ExtractTarget target;
  ConflictPolicy conflict_policy = 0;
};

// What one extraction did, counted in entries.
struct ExtractTally {
  std::uint64_t ok = 0;
  std::uint64_t failed = 0;
  std::uint64_t skipped = 0;  // passed over by a clash answer
  std::uint64_t special = 0;  // links, devices, FIFOs and sockets passed over
  // The run as a whole failed: a wrong password, an archive or archiver
  // that could not go on, a destination out of space.
  bool run_failed = false;
  std::vector<std::filesystem::path> results;  // top-level items placed
  std::optional<store::FailureReason> reason;  // why the first failure happened, when known
};

// The whole extraction on the calling thread: the destination (a new
// folder's clash is asked first), the built-in readers or, for RAR and
// encrypted 7z archives, the external archiver through a private working
// folder, then the activity entry unless the job was cancelled. A new
// folder that holds no file after a run that placed nothing or failed as a
// whole (a wrong password among others) is removed again, and the run
// then counts nothing as extracted.
ExtractTally run_extract(FileJob& job, const ExtractRequest& request);

// Registers the extract job and starts its "file-extract" thread with the
// conflict_policy setting in force; the waker runs on questions and at the
// end.
FileJobRef spawn_extract_job(ExtractTarget target, std::filesystem::path archive, Waker waker);

// Free bytes for an unprivileged writer on the volume of the folder; none
// when it cannot be learnt.
std::optional<std::uint64_t> free_space_of(const std::filesystem::path& folder);

}  // namespace quorin::ops
