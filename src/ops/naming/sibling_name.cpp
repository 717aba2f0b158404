/*
 * Tests names against the disk and the batch's taken set together; nothing is reserved here, so
 * the caller has to add the result to its set.
 */
#include "ops/naming/sibling_name.h"

#include <sys/stat.h>

#include "fs/locations/path_utils.h"

namespace quorin::ops {
namespace {

constexpr std::uint64_t kLastNumber = 9999;

}  // namespace

bool path_exists(const std::filesystem::path& path) {
  struct stat st {};
  // With stat, a dangling link would fail the call and its name would look free.
  return ::lstat(path.c_str(), &st) == 0;
}

std::filesystem::path free_sibling_name(const std::filesystem::path& folder, const std::string& name,
                                        const TakenNames* taken) {
  const auto is_free = [&](const std::filesystem::path& candidate) {
    return !path_exists(candidate) && (taken == nullptr || !taken->contains(candidate));
  };
  std::filesystem::path candidate = folder / name;
  if (is_free(candidate)) return candidate;
  // Starts at 2 because the plain name counts as the first.
  for (std::uint64_t n = 2; n <= kLastNumber; ++n) {
    candidate = folder / fs::numbered_name(name, n);
    if (is_free(candidate)) return candidate;
  }
  return {};
}

}  // namespace quorin::ops
