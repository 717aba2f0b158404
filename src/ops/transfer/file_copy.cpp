#include "ops/transfer/file_copy.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "ops/jobs/op_result.h"

namespace quorin::ops {
namespace {

// Large enough for the kernel to move data efficiently, small enough that a
// pause or cancel is seen within a fraction of a second.
constexpr std::size_t kRangeChunk = 8u << 20;

bool stopped(FileJob* job) { return job != nullptr && job->wait_if_paused(); }

void add_progress(FileJob* job, std::uint64_t bytes) {
  if (job != nullptr) job->done_bytes.fetch_add(bytes, std::memory_order_relaxed);
}

// Errors after which copy_file_range cannot work for this pair of files.
bool range_copy_unsupported(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF ||
         error == EPERM;
}

// Errors by which the file systems say they cannot clone between these two
// devices at all; another file of the same pair fails the same way.
bool clone_unsupported(int error) {
  return error == EOPNOTSUPP || error == EXDEV || error == EINVAL || error == ENOTTY;
}

std::expected<std::uint64_t, std::error_code> clone(int from, int to, const struct stat& st, FileJob* job) {
  if (::ioctl(to, FICLONE, from) != 0) return last_os_error();
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (::lseek(from, 0, SEEK_END) < 0 || ::lseek(to, 0, SEEK_END) < 0) return last_os_error();
  add_progress(job, size);
  return size;
}

// A short piece that brings the copy to the size the file had when it was
// opened is its end: no further call only to hear that. A file that grew
// meanwhile is longer than that and goes on to its real end.
bool reached_end(std::size_t piece, std::size_t asked, std::uint64_t copied, off_t known_size) {
  return piece < asked && copied >= static_cast<std::uint64_t>(std::max<off_t>(known_size, 0));
}

// Through copy_file_range; none when it is unsupported before any byte moved.
std::optional<std::expected<std::uint64_t, std::error_code>> range_copy(int from, int to, off_t known_size,
                                                                        FileJob* job) {
  std::uint64_t copied = 0;
  while (true) {
    if (stopped(job)) return os_error(ECANCELED);
    const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, kRangeChunk, 0);
    if (moved < 0) {
      if (errno == EINTR) continue;
      if (copied == 0 && range_copy_unsupported(errno)) return std::nullopt;
      return last_os_error();
    }
    if (moved == 0) return copied;
    copied += static_cast<std::uint64_t>(moved);
    add_progress(job, static_cast<std::uint64_t>(moved));
    if (reached_end(static_cast<std::size_t>(moved), kRangeChunk, copied, known_size)) return copied;
  }
}

std::expected<std::uint64_t, std::error_code> buffered_copy(int from, int to, off_t known_size,
                                                            std::span<std::byte> buffer, FileJob* job) {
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
    if (reached_end(static_cast<std::size_t>(count), buffer.size(), copied, known_size)) return copied;
  }
}

// From this size on, the target's blocks are reserved before the copy: the
// file system then lays the file out in a few long extents at once instead
// of growing it piece by piece, about a tenth faster for large files.
constexpr off_t kPreallocateFrom = 4 << 20;

// Reserves room for `size` bytes without changing the target's size, so a
// copy that ends short never shows bytes it did not write. Best effort: a
// file system without preallocation copies as before.
void preallocate(int to, off_t size) {
  if (size >= kPreallocateFrom) (void)::fallocate(to, FALLOC_FL_KEEP_SIZE, 0, size);
}

// A copy that ended short of the reserved room gives the rest back.
void release_unused(int to, off_t size, const std::expected<std::uint64_t, std::error_code>& copied) {
  if (size >= kPreallocateFrom && copied && *copied < static_cast<std::uint64_t>(size)) {
    (void)::ftruncate(to, static_cast<off_t>(*copied));
  }
}

// Whether the file has fewer blocks than its size needs: only then is a walk
// over its holes worth it.
bool looks_sparse(const struct stat& st) {
  return st.st_size > 0 && static_cast<std::uint64_t>(st.st_blocks) * 512 < static_cast<std::uint64_t>(st.st_size);
}

OpResult pwrite_all(int to, const std::byte* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t written = ::pwrite(to, data, size, offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return last_os_error();
    }
    data += written;
    size -= static_cast<std::size_t>(written);
    offset += written;
  }
  return {};
}

// One data extent [offset, offset + length) of `from` written at the same
// offset of `to`, through copy_file_range where it works, else `buffer`.
OpResult copy_extent(int from, int to, off_t offset, off_t length, std::span<std::byte> buffer, FileJob* job) {
  bool ranged = true;
  while (length > 0) {
    if (stopped(job)) return os_error(ECANCELED);
    const auto piece = static_cast<std::size_t>(std::min<off_t>(length, ranged ? kRangeChunk : buffer.size()));
    ssize_t moved = 0;
    if (ranged) {
      off_t in = offset;
      off_t out = offset;
      moved = ::copy_file_range(from, &in, to, &out, piece, 0);
      if (moved < 0 && range_copy_unsupported(errno)) {
        ranged = false;
        continue;
      }
    } else {
      moved = ::pread(from, buffer.data(), piece, offset);
      if (moved > 0) {
        if (auto written = pwrite_all(to, buffer.data(), static_cast<std::size_t>(moved), offset); !written) {
          return written;
        }
      }
    }
    if (moved < 0) {
      if (errno == EINTR) continue;
      return last_os_error();
    }
    if (moved == 0) return os_error(EIO);  // the file shrank under the copy
    offset += moved;
    length -= moved;
    add_progress(job, static_cast<std::uint64_t>(moved));
  }
  return {};
}

// Copies only the data extents, leaving the holes as holes (a hole counts as
// done progress when it is passed); none when the file system cannot tell
// holes, and the caller then copies every byte.
std::optional<std::expected<std::uint64_t, std::error_code>> sparse_copy(int from, int to, const struct stat& st,
                                                                         std::span<std::byte> buffer, FileJob* job) {
  if (!looks_sparse(st)) return std::nullopt;
  const off_t size = st.st_size;
  const auto next_data = [&](off_t from_offset) -> std::optional<off_t> {
    const off_t found = ::lseek(from, from_offset, SEEK_DATA);
    if (found < 0) return errno == ENXIO ? std::optional<off_t>(size) : std::nullopt;
    return std::min(found, size);
  };
  std::optional<off_t> data = next_data(0);
  if (!data) return std::nullopt;  // no SEEK_DATA on this file system
  add_progress(job, static_cast<std::uint64_t>(*data));
  while (*data < size) {
    const off_t hole = ::lseek(from, *data, SEEK_HOLE);
    if (hole < 0) return last_os_error();
    const off_t end = std::min(hole, size);
    if (auto done = copy_extent(from, to, *data, end - *data, buffer, job); !done) return std::unexpected(done.error());
    if (end >= size) break;
    data = next_data(end);
    if (!data) return last_os_error();
    add_progress(job, static_cast<std::uint64_t>(*data - end));
  }
  // The size includes a hole at the end.
  if (::ftruncate(to, size) != 0) return last_os_error();
  if (::lseek(from, size, SEEK_SET) < 0 || ::lseek(to, size, SEEK_SET) < 0) return last_os_error();
  return static_cast<std::uint64_t>(size);
}

}  // namespace

OpResult write_all(int to, const std::byte* data, std::size_t size) {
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

bool CloneRefusals::refused(dev_t from, dev_t to) const {
  const std::lock_guard lock(mutex_);
  return std::ranges::find(pairs_, std::pair(from, to)) != pairs_.end();
}

void CloneRefusals::refuse(dev_t from, dev_t to) {
  const std::lock_guard lock(mutex_);
  if (std::ranges::find(pairs_, std::pair(from, to)) == pairs_.end()) pairs_.emplace_back(from, to);
}

std::expected<std::uint64_t, std::error_code> copy_file_data(int from, int to, std::span<std::byte> buffer,
                                                             FileJob* job) {
  struct stat st {};
  if (::fstat(from, &st) != 0) return last_os_error();
  return copy_file_data(from, to, KnownFiles{.source = st}, buffer, job);
}

std::expected<std::uint64_t, std::error_code> copy_file_data(int from, int to, const KnownFiles& known,
                                                             std::span<std::byte> buffer, FileJob* job) {
  if (stopped(job)) return os_error(ECANCELED);
  const struct stat& st = known.source;
  CloneRefusals* refusals = known.refusals;
  if (st.st_size > 0 && (refusals == nullptr || !refusals->refused(st.st_dev, known.target_device))) {
    auto cloned = clone(from, to, st, job);
    if (cloned) return cloned;
    if (refusals != nullptr && clone_unsupported(cloned.error().value())) {
      refusals->refuse(st.st_dev, known.target_device);
    }
  }
  if (auto sparse = sparse_copy(from, to, st, buffer, job)) return *sparse;
  preallocate(to, st.st_size);
  auto ranged = range_copy(from, to, st.st_size, job);
  const auto copied = ranged ? *ranged : buffered_copy(from, to, st.st_size, buffer, job);
  release_unused(to, st.st_size, copied);
  return copied;
}

}  // namespace quorin::ops
