#include "ops/temporaries/job_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/job_temporary_name.h"
#include "base/log.h"
#include "ops/temporaries/temporaries_record.h"
#include "store/app_data.h"

namespace quorin::ops {
namespace {

// Numbers shared by every job of the process, so two jobs writing into one
// folder never take the same name, and no two records of it clash.
std::uint64_t next_temporary_number() {
  static std::atomic<std::uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t next_record_number() {
  static std::atomic<std::uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed);
}

bool write_whole(int fd, std::string_view bytes) {
  // The record is opened for appending: one write places the piece whole.
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  return written == static_cast<ssize_t>(bytes.size());
}

// The path of an open folder as the system knows it now.
std::optional<std::string> path_of(int dir_fd) {
  char own_entry[32];
  std::snprintf(own_entry, sizeof own_entry, "/proc/self/fd/%d", dir_fd);
  std::string path(4096, '\0');
  const ssize_t length = ::readlink(own_entry, path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size() || path.front() != '/') return std::nullopt;
  path.resize(static_cast<std::size_t>(length));
  return path;
}

}  // namespace

std::optional<std::filesystem::path> job_temporaries_folder() {
  const auto data = store::app_data_dir();
  if (!data) return std::nullopt;
  return *data / kJobTemporariesFolderName;
}

JobTemporaries::JobTemporaries(std::optional<std::filesystem::path> records) : records_(std::move(records)) {}

JobTemporaries::~JobTemporaries() {
  // Removed while still locked, so no one ever takes it for a dead job's.
  if (record_.valid()) ::unlinkat(records_dir_.get(), record_name_.c_str(), 0);
}

std::string JobTemporaries::copy_name_in(int dir_fd) {
  record_folder(dir_fd);
  return base::job_temporary_name(base::JobTemporaryKind::Copy, ::getpid(), next_temporary_number());
}

std::string JobTemporaries::extract_working_name_in(int dir_fd) {
  record_folder(dir_fd);
  return base::job_temporary_name(base::JobTemporaryKind::ExtractWorking, ::getpid(), next_temporary_number());
}

void JobTemporaries::record_folder(int dir_fd) {
  std::lock_guard lock(mutex_);
  if (!records_ || given_up_) return;
  struct stat st {};
  if (::fstat(dir_fd, &st) != 0) return;  // the caller's own use of the folder fails too
  if (recorded_.contains({st.st_dev, st.st_ino})) return;
  if (!record_.valid() && !open_record()) return;
  const std::optional<std::string> path = path_of(dir_fd);
  if (!path) return give_up("the path of a folder it writes in is unknown");
  const RecordedFolder folder{.device = st.st_dev, .inode = st.st_ino, .path = *path};
  if (!write_whole(record_.get(), temporaries_record_entry(folder))) return give_up(std::strerror(errno));
  recorded_.insert({st.st_dev, st.st_ino});
}

bool JobTemporaries::open_record() {
  if (::mkdir(records_->c_str(), 0700) != 0 && errno != EEXIST) {
    give_up(std::strerror(errno));
    return false;
  }
  records_dir_ = base::UniqueFd(::open(records_->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!records_dir_.valid()) {
    give_up(std::strerror(errno));
    return false;
  }
  const pid_t pid = ::getpid();
  // A few tries: a record name left by a dead process with this id is
  // taken, and a start-up sweep may take a brand-new record, still empty
  // and not yet locked, for a dead one and remove it.
  constexpr int kTries = 8;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string name = std::to_string(pid) + "-" + std::to_string(next_record_number());
    base::UniqueFd fd(::openat(records_dir_.get(), name.c_str(),
                               O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid() && errno == EEXIST) continue;
    struct stat st {};
    if (!fd.valid() || ::flock(fd.get(), LOCK_EX) != 0 || ::fstat(fd.get(), &st) != 0) {
      give_up(std::strerror(errno));
      return false;
    }
    if (st.st_nlink == 0) continue;
    if (!write_whole(fd.get(), temporaries_record_header(pid))) {
      give_up(std::strerror(errno));
      ::unlinkat(records_dir_.get(), name.c_str(), 0);
      return false;
    }
    record_ = std::move(fd);
    record_name_ = std::move(name);
    return true;
  }
  give_up("no free record name");
  return false;
}

void JobTemporaries::give_up(std::string_view what) {
  given_up_ = true;
  base::log_warn("a job's temporary files go unrecorded in " + records_->string() + ": " + std::string(what));
}

}  // namespace quorin::ops
