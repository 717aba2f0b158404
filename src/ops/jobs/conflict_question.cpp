/*
 * Answers the small questions behind a name clash: which kind it is, which choice a stored policy
 * stands for, and what is known about the item at a path.
 */
#include "ops/jobs/conflict_question.h"

#include <sys/stat.h>

namespace quorin::ops {

ClashKind clash_kind_of(bool source_is_folder, bool existing_is_folder) {
  if (source_is_folder) return existing_is_folder ? ClashKind::FolderOverFolder : ClashKind::Mixed;
  return existing_is_folder ? ClashKind::Mixed : ClashKind::FileOverFile;
}

std::optional<ConflictChoice> choice_of_policy(ConflictPolicy policy) {
  // Rejected before the cast, so the subtraction cannot wrap at 0 and the result is a named
  // choice: 3 gives KeepBoth.
  if (policy == 0 || policy > 3) return std::nullopt;
  return static_cast<ConflictChoice>(policy - 1);
}

ConflictItemInfo conflict_info_of_path(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  ConflictItemInfo info;
  info.is_folder = S_ISDIR(st.st_mode);
  info.size = info.is_folder ? 0 : static_cast<std::uint64_t>(st.st_size);
  std::int64_t seconds = st.st_mtim.tv_sec;
  long nanoseconds = st.st_mtim.tv_nsec;
  // Borrows a second to make the fraction positive: 5 s and -200,000,000 ns become 4 s and
  // 800,000,000 ns.
  if (nanoseconds < 0) {
    seconds -= 1;
    nanoseconds += 1'000'000'000;
  }
  if (nanoseconds >= 0 && nanoseconds < 1'000'000'000) {
    info.modified = fs::FileTime{.seconds = seconds, .nanoseconds = static_cast<std::uint32_t>(nanoseconds)};
  }
  return info;
}

}  // namespace quorin::ops
