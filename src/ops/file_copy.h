#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <system_error>

#include "ops/file_job.h"

namespace quorin::ops {

// Copies the bytes of one open file into another, by the fastest way the
// kernel offers: a reflink clone where the file system shares blocks; for a
// sparse file only its data extents (holes stay holes); else copy_file_range,
// else read and write through `buffer`. Between pieces it
// waits while the job is paused and stops with ECANCELED when it is
// cancelled; each piece adds to the job's done_bytes. The job may be null
// (no progress, no pause). Gives the number of bytes copied.
std::expected<std::uint64_t, std::error_code> copy_file_data(int from, int to, std::span<std::byte> buffer,
                                                             FileJob* job);

}  // namespace quorin::ops
