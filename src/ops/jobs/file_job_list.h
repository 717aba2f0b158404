#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "ops/jobs/file_job.h"

namespace quorin::ops {

// The process-wide list of file jobs, in creation order, kept until the UI
// dismisses them. Ids start at 1 and are never reused.
FileJobRef begin_file_job(FileJobKind kind, std::string source_label, std::string dest_label,
                          std::uint64_t item_count);
std::vector<FileJobRef> file_jobs_snapshot();
// Removes a finished job; a running job or an unknown id is left alone.
void dismiss_file_job(std::uint64_t id);

// At exit: cancels every job not finished yet and waits up to `limit` for
// their workers to end, so a cancelled copy has removed its partial files
// before the process goes. True when every job finished in time.
bool cancel_unfinished_jobs(std::chrono::milliseconds limit);

// Rises whenever the list, a job's question or its finished state changed;
// the UI re-reads the list when it differs from the value it last saw.
std::uint64_t file_job_generation();
void bump_file_job_generation();

// Set when a file operation ended, so the UI reloads what it shows; the UI
// takes it back to 0 and learns whether it was set.
void set_fs_changed();
bool take_fs_changed();

// Rises whenever items went into the Trash or came out of it; a window
// that saw another value lists its Trash tabs again.
std::uint64_t trash_generation();
void bump_trash_generation();

// Tests: an empty list whose next job gets id 1.
void reset_file_jobs_for_tests();

}  // namespace quorin::ops
