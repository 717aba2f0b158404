#pragma once

#include <filesystem>
#include <vector>

#include "ops/jobs/file_job.h"

namespace quorin::ops {

// Deletes the items for good on the calling thread (folders with everything
// below them, links themselves), records the activity entry unless the job
// was cancelled, and keeps a retry request when everything failed for lack
// of permission. Gives (succeeded, failed).
std::pair<std::uint64_t, std::uint64_t> run_delete_permanently(FileJob& job,
                                                               const std::vector<std::filesystem::path>& items);

// The job a confirmed permanent delete runs under, registered now.
FileJobRef begin_delete_permanently_job(const std::vector<std::filesystem::path>& items);
// Starts the "file-delete-perm" thread for that job.
void spawn_delete_permanently(FileJobRef job, std::vector<std::filesystem::path> items, Waker waker);

}  // namespace quorin::ops
