#pragma once

#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace quorin::ops {

// A temporary entry a stopped job left and the sweep removed.
struct SweptTemporary {
  std::filesystem::path path;
  pid_t pid = 0;  // of the job's process
};

// Goes through the job records in `records` (the records folder, see
// JobTemporaries) and, for each record no live process holds, removes the
// temporaries its job left, then the record. In each recorded folder, and
// only while it is still the very folder the job wrote in (same device and
// inode), an entry goes when its name is a job temporary's of the record's
// process and it belongs to this user; a folder goes with everything below
// it, links are removed themselves and never followed. Nothing else is
// touched, and records of live jobs stay as they are. Reads folders that
// may sit on a slow or gone mount: not for the window's thread.
std::vector<SweptTemporary> sweep_job_temporaries(const std::filesystem::path& records);

}  // namespace quorin::ops
