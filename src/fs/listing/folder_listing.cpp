#include "fs/listing/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "base/utf8.h"
#include "fs/locations/path_utils.h"
#include "fs/rows/entry_order.h"

namespace quorin::fs {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

std::optional<std::string> read_link_text(int folder_fd, const char* name) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(folder_fd, name, buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(n));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);  // possibly cut: read again with more room
  }
}

struct PassingItem {
  std::string file_name;
  unsigned char type;
};

}  // namespace

DirEntry entry_from_dir_item(const DirItem& item, const ListingServices& services) {
  const std::string name_c(item.file_name);  // NUL-terminated for the system calls
  DirEntry entry;
  entry.name = base::utf8_lossy(item.file_name);
  entry.path = join_path(item.folder, item.file_name);

  struct stat st {};
  bool have_meta = false;
  bool followed = false;
  bool is_link = item.type == DT_LNK;
  if (item.type == DT_UNKNOWN) {
    have_meta = ::fstatat(item.folder_fd, name_c.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    is_link = have_meta && S_ISLNK(st.st_mode);
  }
  if (is_link) {
    struct stat target {};
    if (::fstatat(item.folder_fd, name_c.c_str(), &target, 0) == 0) {
      st = target;
      have_meta = followed = true;
    }
  }
  if (!have_meta) have_meta = ::fstatat(item.folder_fd, name_c.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;

  if (have_meta) {
    entry.is_folder = S_ISDIR(st.st_mode);
    entry.size = static_cast<std::uint64_t>(st.st_size);
    entry.modified = FileTime{.seconds = st.st_mtim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
  } else {
    entry.is_folder = item.type == DT_DIR;
  }

  if (followed && !entry.is_folder) {
    if (auto target = read_link_text(item.folder_fd, name_c.c_str())) {
      entry.link_target = target->starts_with('/') ? std::move(*target) : join_path(item.folder, *target);
    }
  }

  entry.kind_text = services.kind_text(entry.link_target ? *entry.link_target : entry.path, entry.is_folder);
  entry.count_state = entry.is_folder ? kCountPending : kNothingToCount;
  return entry;
}

std::expected<std::vector<DirEntry>, IoError> list_folder_path(std::string_view folder, const HiddenRules& rules,
                                                               ListingExtra* extra,
                                                               const ListingServices& services) {
  if (extra) extra->rule_mask = rules.rule_mask;
  // A NUL would cut the path short and list some other folder.
  if (folder.find('\0') != std::string_view::npos) {
    return std::unexpected(IoError{.kind = IoErrorKind::InvalidInput, .os_error = std::nullopt});
  }
  const std::string folder_c(folder);
  const int fd = ::open(folder_c.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(io_error_from_errno(errno));
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
  if (!dir) {
    const int error = errno;
    ::close(fd);
    return std::unexpected(io_error_from_errno(error));
  }

  // Names are filtered before any metadata is read.
  std::vector<PassingItem> passing;
  for (;;) {
    errno = 0;
    const dirent* d = ::readdir(dir.get());
    if (d == nullptr) break;  // the end, or a read error: keep what was read
    const std::string_view file_name(d->d_name);
    if (file_name == "." || file_name == "..") continue;
    const std::string name = base::utf8_lossy(file_name);
    if (!is_hidden(rules, name)) {
      passing.push_back({std::string(file_name), d->d_type});
    } else if (extra && is_rule_hidden(rules, name)) {
      ++extra->hidden_count;
      if (extra->hidden_names.size() < ListingExtra::kMaxHiddenNames) extra->hidden_names.push_back(name);
    }
  }

  std::vector<DirEntry> entries;
  entries.reserve(passing.size());
  for (const auto& item : passing) {
    entries.push_back(entry_from_dir_item(
        DirItem{.folder_fd = ::dirfd(dir.get()), .folder = folder, .file_name = item.file_name, .type = item.type},
        services));
  }
  sort_folders_first(entries, services);
  return entries;
}

}  // namespace quorin::fs
