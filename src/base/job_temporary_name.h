#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::base {

// The temporary entries file jobs make beside their targets: a file or
// folder being copied or extracted, ".quorin-copy-<pid>-<n>.part", and the
// external archiver's working folder, ".quorin-extract-<pid>-<n>". The
// process id in the name tells, once that process is gone, whose entry it
// was; the number keeps one process's entries apart.
enum class JobTemporaryKind : std::uint8_t { Copy, ExtractWorking };

struct JobTemporaryName {
  JobTemporaryKind kind = JobTemporaryKind::Copy;
  pid_t pid = 0;
};

std::string job_temporary_name(JobTemporaryKind kind, pid_t pid, std::uint64_t number);

// What a name says when it has one of those forms; none for any other.
std::optional<JobTemporaryName> parse_job_temporary_name(std::string_view name);

}  // namespace quorin::base
