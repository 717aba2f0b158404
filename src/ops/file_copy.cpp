/*
 * Copies the data of one open file into another by the cheapest means that works: a clone, then
 * copy_file_range, then a read and write loop. Each step is tried only if the one before left the
 * file positions where they were. Progress goes to the job if there is one, and a pause or cancel
 * is noticed between chunks.
 */
#include "ops/file_copy.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "ops/op_result.h"

namespace quorin::ops {
namespace {

// Large enough for the kernel to move data efficiently, small enough that a
// pause or cancel is seen within a fraction of a second.
constexpr std::size_t kRangeChunk = 8u << 20;

// Waits here while the job is paused; true means the copy must end, and callers report ECANCELED.
// Without a job it never stops.
bool stopped(FileJob* job) { return job != nullptr && job->wait_if_paused(); }

void add_progress(FileJob* job, std::uint64_t bytes) {
  if (job != nullptr) job->done_bytes.fetch_add(bytes, std::memory_order_relaxed);
}

// Errors after which copy_file_range cannot work for this pair of files.
bool range_copy_unsupported(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF ||
         error == EPERM;
}

std::expected<std::uint64_t, std::error_code> clone(int from, int to, FileJob* job) {
  struct stat st {};
  // Some files, such as those in /proc, report size 0 yet have content, so they are left to the
  // methods that read until the end.
  if (::fstat(from, &st) != 0 || st.st_size <= 0) return os_error(EOPNOTSUPP);
  if (::ioctl(to, FICLONE, from) != 0) return last_os_error();
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // A clone moves no file position, so both are set to the end, as a read and write copy would
  // leave them.
  if (::lseek(from, 0, SEEK_END) < 0 || ::lseek(to, 0, SEEK_END) < 0) return last_os_error();
  add_progress(job, size);
  return size;
}

// Through copy_file_range; none when it is unsupported before any byte moved.
std::optional<std::expected<std::uint64_t, std::error_code>> range_copy(int from, int to, FileJob* job) {
  std::uint64_t copied = 0;
  while (true) {
    if (stopped(job)) return os_error(ECANCELED);
    // Null offsets make the kernel use and advance the files' own positions, so each round
    // continues where the last one ended.
    const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, kRangeChunk, 0);
    if (moved < 0) {
      if (errno == EINTR) continue;
      // Only before the first byte may the caller start over with another method; after that the
      // same error is final.
      if (copied == 0 && range_copy_unsupported(errno)) return std::nullopt;
      return last_os_error();
    }
    if (moved == 0) return copied;
    copied += static_cast<std::uint64_t>(moved);
    add_progress(job, static_cast<std::uint64_t>(moved));
  }
}

OpResult write_all(int to, const std::byte* data, std::size_t size) {
  // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round offers the
  // remaining 5904.
  while (size > 0) {
    const ssize_t written = ::write(to, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return last_os_error();
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return {};
}

std::expected<std::uint64_t, std::error_code> buffered_copy(int from, int to, std::span<std::byte> buffer,
                                                            FileJob* job) {
  std::uint64_t copied = 0;
  while (true) {
    if (stopped(job)) return os_error(ECANCELED);
    const ssize_t count = ::read(from, buffer.data(), buffer.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return last_os_error();
    }
    if (count == 0) return copied;
    if (auto written = write_all(to, buffer.data(), static_cast<std::size_t>(count)); !written) {
      return std::unexpected(written.error());
    }
    copied += static_cast<std::uint64_t>(count);
    add_progress(job, static_cast<std::uint64_t>(count));
  }
}

}  // namespace

std::expected<std::uint64_t, std::error_code> copy_file_data(int from, int to, std::span<std::byte> buffer,
                                                             FileJob* job) {
  if (stopped(job)) return os_error(ECANCELED);
  // Any clone error just leads on to the next method, whereas an error or cancel from range_copy
  // is returned as the result.
  if (auto cloned = clone(from, to, job)) return cloned;
  if (auto ranged = range_copy(from, to, job)) return *ranged;
  return buffered_copy(from, to, buffer, job);
}

}  // namespace quorin::ops
