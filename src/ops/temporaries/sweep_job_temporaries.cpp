#include "ops/temporaries/sweep_job_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "base/job_temporary_name.h"
#include "base/unique_fd.h"
#include "ops/items/folder_names.h"
#include "ops/temporaries/temporaries_record.h"
#include "ops/transfer/remove_path.h"

namespace quorin::ops {
namespace {

// A record names one folder in a hundred bytes or so; a job that wrote in
// a hundred thousand folders stays well below this.
constexpr std::size_t kRecordCap = 32u << 20;

// The record's text, up to the cap.
std::optional<std::string> read_record(int fd) {
  std::string text;
  char chunk[64 * 1024];
  while (text.size() < kRecordCap) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}

// The recorded folder, open, while it is still the one the job wrote in.
base::UniqueFd open_recorded_folder(const RecordedFolder& folder) {
  base::UniqueFd fd(::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return {};
  if (st.st_dev != folder.device || st.st_ino != folder.inode) return {};
  return fd;
}

void sweep_folder(const RecordedFolder& folder, pid_t pid, std::vector<SweptTemporary>& swept) {
  const base::UniqueFd dir = open_recorded_folder(folder);
  if (!dir.valid()) return;
  const auto names = names_in_folder(dir.get());
  if (!names) return;
  for (const std::string& name : *names) {
    const auto temporary = base::parse_job_temporary_name(name);
    if (!temporary || temporary->pid != pid) continue;
    struct stat st {};
    if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid()) continue;
    if (remove_at(dir.get(), name)) swept.push_back({.path = std::filesystem::path(folder.path) / name, .pid = pid});
  }
}

// One record: skipped while its process holds it, else swept and removed.
void sweep_record(int records_dir, const std::string& name, std::vector<SweptTemporary>& swept) {
  const base::UniqueFd fd(::openat(records_dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // a live job's
  const std::optional<std::string> text = read_record(fd.get());
  if (!text) return;
  if (const auto record = parse_temporaries_record(*text)) {
    for (const RecordedFolder& folder : record->folders) sweep_folder(folder, record->pid, swept);
  }
  // Still locked: a job that opened this very file a moment ago waits for
  // the lock, then sees the file gone and makes another.
  ::unlinkat(records_dir, name.c_str(), 0);
}

}  // namespace

std::vector<SweptTemporary> sweep_job_temporaries(const std::filesystem::path& records) {
  std::vector<SweptTemporary> swept;
  const base::UniqueFd dir(::open(records.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.valid()) return swept;
  const auto names = names_in_folder(dir.get());
  if (!names) return swept;
  for (const std::string& name : *names) sweep_record(dir.get(), name, swept);
  return swept;
}

}  // namespace quorin::ops
