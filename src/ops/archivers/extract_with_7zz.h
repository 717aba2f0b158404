#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ops/archivers/external_archiver.h"
#include "ops/jobs/file_job.h"

namespace quorin::ops {

// How often the job's thread looks at the cancel flag and the child.
inline constexpr std::chrono::milliseconds kArchiverPollInterval{60};

// Extracts an archive into `destination` with the external archiver, turning
// its percentages into the job's done bytes (scaled by `total_bytes`).
// Blocks until the child and both pipe readers have ended; a cancel of the
// job kills the child, and the outcome is then Cancelled.
ExtractOutcome extract_with_7zz(const ExternalArchiver& archiver, std::string_view archive,
                                const std::optional<std::string>& password, std::string_view destination,
                                FileJob& job, std::uint64_t total_bytes);

}  // namespace quorin::ops
