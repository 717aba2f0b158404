#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "base/text.h"
#include "fs/locations/path_utils.h"

namespace quorin::fs {

namespace {

constexpr std::size_t kMaxPrograms = 4000;

// A program found under several names (a folder of PATH that is a link to
// another, a link or hard link beside its file) is one program: its file is
// known by device and inode.
using FileId = std::pair<dev_t, ino_t>;

// The folder's items, sorted by path; none when it cannot be read.
std::vector<std::filesystem::path> sorted_items(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> items;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    items.push_back(it->path());
  }
  std::ranges::sort(items);
  return items;
}

}  // namespace

std::vector<Executable> collect_executables(std::string_view search_path) {
  std::vector<Executable> found;
  std::set<std::string> folders_read;
  std::map<FileId, std::pair<std::size_t, bool>> listed;  // where, and whether by a link
  for (std::size_t pos = 0; pos <= search_path.size() && found.size() < kMaxPrograms;) {
    const std::size_t colon = std::min(search_path.find(':', pos), search_path.size());
    const std::string folder(search_path.substr(pos, colon - pos));
    pos = colon + 1;
    if (folder.empty()) continue;
    // "/bin" as a link to "/usr/bin", or a folder named twice: read once.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(folder, ec);
    if (ec || !folders_read.insert(real.string()).second) continue;
    for (const std::filesystem::path& item : sorted_items(folder)) {
      if (found.size() >= kMaxPrograms) break;
      struct stat st{};
      if (::stat(item.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0111) == 0) continue;
      std::string name = item.filename().string();
      if (base::trim(name).empty()) continue;
      struct stat own{};
      const bool by_link = ::lstat(item.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
      const auto [at, added] = listed.try_emplace(FileId{st.st_dev, st.st_ino}, found.size(), by_link);
      if (added) {
        found.push_back({std::move(name), item.string()});
      } else if (at->second.second && !by_link) {
        // The file's own name beats a link's ("nano" over "editor"), so the
        // name a user looks for is the one shown.
        found[at->second.first] = {std::move(name), item.string()};
        at->second.second = false;
      }
    }
  }
  std::ranges::stable_sort(found, [](const Executable& a, const Executable& b) {
    const std::string na = base::ascii_lower(a.name), nb = base::ascii_lower(b.name);
    if (na != nb) return na < nb;
    return base::ascii_lower(a.path) < base::ascii_lower(b.path);
  });
  return found;
}

std::shared_ptr<const std::vector<Executable>> path_executables() {
  static std::once_flag once;
  static std::shared_ptr<const std::vector<Executable>> list;
  std::call_once(once, [] {
    const char* path = std::getenv("PATH");
    list = std::make_shared<const std::vector<Executable>>(collect_executables(path ? path : ""));
  });
  return list;
}

}  // namespace quorin::fs
