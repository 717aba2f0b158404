/*
 * Searches the folders of "PATH" for a usable archiver, afresh on each call. Candidate names form
 * the outer loop and folders the inner one, so a "7zz" in the last folder wins over a "7z" in the
 * first.
 */
#include "ops/archivers/find_archiver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace quorin::ops {

namespace {

bool is_executable_file(const std::string& path) {
  struct stat st {};
  // Folders usually pass the X_OK test too, hence the check for a regular file; stat follows
  // symbolic links, so a link to a program counts.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<ExternalArchiver> find_archiver_on(std::string_view search_path) {
  static constexpr std::array<std::pair<std::string_view, ArchiverFamily>, 3> kCandidates = {{
      {"7zz", ArchiverFamily::seven_zip},
      {"7z", ArchiverFamily::seven_zip},
      {"unrar", ArchiverFamily::unrar},
  }};
  for (const auto& [name, family] : kCandidates) {
    std::size_t start = 0;
    while (start <= search_path.size()) {
      const std::size_t colon = search_path.find(':', start);
      const std::size_t end = colon == std::string_view::npos ? search_path.size() : colon;
      const std::string_view folder = search_path.substr(start, end - start);
      // Advanced before any skip, so that a rejected folder cannot repeat forever. For
      // "/usr/bin:/opt" start goes 0, 9, 14, and 14 exceeds the length of 13, which ends the
      // search.
      start = end + 1;
      if (folder.empty() || folder.front() != '/') continue;
      std::string candidate(folder);
      if (candidate.back() != '/') candidate += '/';
      candidate += name;
      if (is_executable_file(candidate)) return ExternalArchiver{.program = std::move(candidate), .family = family};
    }
  }
  return std::nullopt;
}

std::optional<ExternalArchiver> find_archiver() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  return find_archiver_on(path);
}

}  // namespace quorin::ops
