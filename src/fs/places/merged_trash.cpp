/*
 * Lists the home Trash and the Trash folders of other volumes as a single folder. trash_sources
 * finds them, and list_trash_folder pairs each item under "files" with its record under "info".
 * list_merged_trash then makes rows of the items and sorts them together. Items are read in chunks
 * that share open descriptors but write to separate lists. The outcome of the last access check
 * stays in a process-wide atomic, which trash_access reads.
 */
#include "fs/places/merged_trash.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <optional>

#include "base/split_work.h"
#include "base/unique_fd.h"
#include "base/utf8.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_roots.h"
#include "fs/rows/entry_order.h"

namespace quorin::fs {
namespace {

// A record is a few lines; anything longer is not read further.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;

// Unknown until the first list_merged_trash stores a result.
std::atomic<std::uint8_t>& trash_access_byte() {
  static std::atomic<std::uint8_t> access{kTrashAccessUnknown};
  return access;
}

std::string read_record(int info_fd, const std::string& item_name) {
  // The caller passes -1 when the "info" folder could not be opened; its items then count as
  // having no record.
  if (info_fd < 0) return {};
  const std::string record = item_name + ".trashinfo";
  // O_NOFOLLOW refuses a record that is a symbolic link, and O_NONBLOCK keeps the open from
  // waiting for a writer if the name is a FIFO.
  base::UniqueFd fd(::openat(info_fd, record.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return {};
  std::string text;
  char chunk[4096];
  // Tested before each read, so the text ends at 65536 bytes at most, which is sixteen full
  // chunks.
  while (text.size() < kMaxRecordBytes) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    // An error ends the reading just as the end of the file does, and what was read so far is
    // kept.
    if (got <= 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
    // A short read of a regular file is its end: no second call to learn it.
    if (static_cast<std::size_t>(got) < sizeof chunk) break;
  }
  return text;
}

bool has_only_plain_components(std::string_view path) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    // An empty part comes from a leading, doubled or trailing slash, so "a//b" and "a/" are
    // refused along with "a/../b".
    if (part.empty() || part == "." || part == "..") return false;
    if (end == path.size()) return true;
    start = end + 1;
  }
}

}  // namespace

std::uint8_t trash_access() { return trash_access_byte().load(std::memory_order_acquire); }

bool trash_access_denied(const std::optional<platform::TrashFolder>& home) {
  if (!home) return false;
  const std::string files = (home->root / "files").string();
  const int fd = ::open(files.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  // Only a refused permission counts as denied; a Trash folder that does not exist yet fails with
  // another error and gives false. errno is read before any other call can change it.
  return errno == EACCES;
}

bool trash_access_denied() { return trash_access_denied(trash_sources().home); }

// The original place of an item, or none when the record does not fit its folder. A folder without
// `relative_to` needs an absolute path. Otherwise the path must be relative and is joined:
// "docs/a.txt" under "/mnt/usb" gives "/mnt/usb/docs/a.txt".
std::optional<std::string> trash_origin(std::string_view recorded, const platform::TrashFolder& folder) {
  for (const char c : recorded) {
    // Where char is signed, the bytes of non-ASCII characters are negative and would pass for
    // control characters without this cast.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return std::nullopt;
  }
  if (!folder.relative_to) {
    // The leading slash is cut off first, as it would count as an empty component. "/" alone is
    // still refused.
    if (!recorded.starts_with('/') || !has_only_plain_components(recorded.substr(1))) return std::nullopt;
    return std::string(recorded);
  }
  if (recorded.starts_with('/') || !has_only_plain_components(recorded)) return std::nullopt;
  std::string origin = folder.relative_to->string();
  if (!origin.ends_with('/')) origin += '/';
  origin += recorded;
  return origin;
}

// None only when the item's status cannot be read, for instance because it has gone since the
// folder was read. A missing or unusable record still gives an item, just without an origin.
std::optional<TrashItem> read_trash_item(const platform::TrashFolder& folder, const std::string& files, int files_fd,
                                         int info_fd, const std::string& name) {
  struct stat st {};
  // Describes a link itself, not its target: a trashed link to a folder is no folder, and a broken
  // link is still listed.
  if (::fstatat(files_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  const platform::TrashInfo record = platform::parse_trash_info(read_record(info_fd, name));
  TrashItem found;
  found.path = files + "/" + name;
  if (record.path) found.origin = trash_origin(*record.path, folder);
  if (const auto date = record.deletion_date ? platform::parse_deletion_date(*record.deletion_date) : std::nullopt) {
    found.deleted = FileTime{.seconds = *date, .nanoseconds = 0};
  } else {
    // Without a usable date the status-change time stands in; many file systems update it when an
    // item is renamed into the Trash.
    found.deleted = FileTime{.seconds = st.st_ctim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_ctim.tv_nsec)};
  }
  found.size = static_cast<std::uint64_t>(st.st_size);
  found.is_folder = S_ISDIR(st.st_mode);
  return found;
}

// Each item costs a status call and the reading of its record; a large
// Trash reads them on a few threads so the listing stays quick.
constexpr std::size_t kItemsPerThread = 512;
constexpr std::size_t kReadThreads = 4;

// Appends to `items`, so several folders can be gathered in one list. A folder that cannot be
// opened adds nothing.
void list_trash_folder(const platform::TrashFolder& folder, std::vector<TrashItem>& items) {
  const std::string files = (folder.root / "files").string();
  DIR* dir = ::opendir(files.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* item = ::readdir(dir)) {
    std::string name = item->d_name;
    if (name == "." || name == ".." || !base::is_valid_utf8(name)) continue;
    names.push_back(std::move(name));
  }
  const std::string info = (folder.root / "info").string();
  base::UniqueFd info_fd(::open(info.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // This descriptor belongs to `dir`, so closedir has to wait until the items have been read.
  const int files_fd = ::dirfd(dir);
  // One list for each chunk lets the threads append without a lock. The sizing call and split_work
  // must get the same three arguments, or a chunk number could fall outside `read`.
  std::vector<std::vector<TrashItem>> read(base::split_work_chunks(names.size(), kReadThreads, kItemsPerThread));
  base::split_work(names.size(), kReadThreads, kItemsPerThread, "trash-read",
                   [&](std::size_t begin, std::size_t end, std::size_t chunk) {
                     for (std::size_t i = begin; i < end; ++i) {
                       if (auto found = read_trash_item(folder, files, files_fd, info_fd.get(), names[i])) {
                         read[chunk].push_back(std::move(*found));
                       }
                     }
                   });
  ::closedir(dir);
  for (std::vector<TrashItem>& part : read) std::ranges::move(part, std::back_inserter(items));
}

TrashSources trash_sources() {
  TrashSources sources;
  if (const auto home = platform::home_trash_folder()) {
    sources.home = platform::TrashFolder{.root = *home, .relative_to = std::nullopt};
  }
  for (const std::string& root : list_volume_roots()) {
    if (root == "/") continue;
    for (auto& folder : platform::volume_trash_folders(root, ::getuid())) sources.volumes.push_back(std::move(folder));
  }
  return sources;
}

std::vector<DirEntry> list_merged_trash(const TrashSources& sources, const ListingServices& services) {
  // Stored at each listing, so a caller can tell a Trash that may not be read from an empty one;
  // both give no rows for the home folder.
  trash_access_byte().store(trash_access_denied(sources.home) ? kTrashDenied : kTrashReadable,
                            std::memory_order_release);
  std::vector<TrashItem> items;
  if (sources.home) list_trash_folder(*sources.home, items);
  for (const auto& folder : sources.volumes) list_trash_folder(folder, items);

  std::vector<DirEntry> entries;
  entries.reserve(items.size());
  for (TrashItem& item : items) {
    // An item stored as "a.2.txt" but recorded from "/home/u/a.txt" is shown as "a.txt". Without
    // an origin, the name inside the Trash is used.
    const std::string& shown = item.origin ? *item.origin : item.path;
    auto location = trash_item_location(item.origin.value_or(std::string()), item.path);
    if (!location) continue;  // a path no Trash-item location can carry
    DirEntry entry;
    entry.name = file_name_of(shown);
    entry.path = std::move(*location);
    entry.kind_text = services.kind_text(shown, item.is_folder);
    entry.modified = item.deleted;
    entry.size = item.size;
    entry.is_folder = item.is_folder;
    entry.count_state = kNothingToCount;
    entries.push_back(std::move(entry));
  }
  // Sorted after the merge, so items from different volumes mix in one order.
  sort_folders_first(entries, services);
  return entries;
}

std::vector<DirEntry> list_merged_trash(const ListingServices& services) {
  return list_merged_trash(trash_sources(), services);
}

}  // namespace quorin::fs
