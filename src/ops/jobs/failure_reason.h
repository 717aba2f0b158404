#pragma once

#include <string>
#include <system_error>

#include "store/activity/activity_entry.h"

namespace quorin::ops {

// File jobs keep why their first item failed in the activity entry. These are
// pure helpers every layer that runs file operations (jobs, undo, new folder)
// calls, so they sit with the file operations rather than with the UI that
// shows the text.

using store::FailureCode;
using store::FailureReason;

// What a file job refuses on its own, as error codes so a refusal travels
// the same way as a system error and ends as its own failure reason.
enum class JobRefusal : int {
  inside_source = 1,  // a folder into itself or below itself
  too_deep = 2,       // a folder tree nested deeper than kMaxTreeDepth
  changed_since = 3,  // undo keeps a copy that was changed after its job
};
std::error_code refusal_error(JobRefusal refusal);

// How many folder levels below an item the file jobs walk (copy, count,
// remove); a deeper tree fails as too deep instead of exhausting the stack
// or the descriptors.
inline constexpr int kMaxTreeDepth = 1024;

// By the system error: ENOENT gone, EACCES/EPERM perm, ENOSPC full, EFBIG
// toobig, EBUSY inuse, EROFS ro, ENAMETOOLONG longname; every other error
// (EDQUOT and ETIMEDOUT among them) is `os` with its number, 0 for none.
// Never gives `timeout`. A JobRefusal gives `inside`, `deep` or `changed`.
FailureReason failure_reason_of(int error_number);
FailureReason failure_reason_of(const std::error_code& error);

// The UI text of a reason in the current language. An os reason is put in
// words when its error is one a file operation can meet ("not supported"
// for EOPNOTSUPP), else it is "system error 28".
std::string failure_reason_text(FailureReason reason);

}  // namespace quorin::ops
