#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <mutex>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "ops/jobs/file_job.h"
#include "ops/jobs/op_result.h"

namespace quorin::ops {

// Pairs of devices (source, destination) between which a reflink clone was
// refused as unsupported: each pair is tried once per copy, not once per file.
// Files of one copy may be written on several threads at once.
class CloneRefusals {
 public:
  bool refused(dev_t from, dev_t to) const;
  void refuse(dev_t from, dev_t to);

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<dev_t, dev_t>> pairs_;
};

// What the caller already knows of the two files: the source's status, read
// on the open descriptor, and the device the target lives on. With
// `refusals` set a clone is skipped for a pair of devices that refused one
// before, and a new refusal is remembered there.
struct KnownFiles {
  const struct stat& source;
  dev_t target_device = 0;
  CloneRefusals* refusals = nullptr;
};

// Copies the bytes of one open file into another, by the fastest way the
// kernel offers: a reflink clone where the file system shares blocks; for a
// sparse file only its data extents (holes stay holes); else copy_file_range,
// else read and write through `buffer` (a large file's blocks reserved
// first, and what a file that shrank meanwhile did not fill given back). Between pieces it
// waits while the job is paused and stops with ECANCELED when it is
// cancelled; each piece adds to the job's done_bytes. The job may be null
// (no progress, no pause). Gives the number of bytes copied.
std::expected<std::uint64_t, std::error_code> copy_file_data(int from, int to, std::span<std::byte> buffer,
                                                             FileJob* job);
// The same with the source's status known (no second look at it).
std::expected<std::uint64_t, std::error_code> copy_file_data(int from, int to, const KnownFiles& known,
                                                             std::span<std::byte> buffer, FileJob* job);

// Writes all the bytes, going on after interrupted and partial writes.
OpResult write_all(int to, const std::byte* data, std::size_t size);

}  // namespace quorin::ops
