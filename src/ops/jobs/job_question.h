#pragma once

#include <optional>

#include "ops/jobs/conflict_question.h"
#include "ops/jobs/file_job.h"

namespace quorin::ops {

// Resolves one clash through the job's mailbox: a choice remembered for the
// rest of the batch, else a question posted for the UI and waited for
// (30 ms polls). None when the job was cancelled meanwhile. Posting and
// clearing the question raise the job-list generation; the waker is called
// after posting.
std::optional<ConflictChoice> ask_conflict(FileJob& job, const ConflictQuestion& question, ClashKind kind);

}  // namespace quorin::ops
