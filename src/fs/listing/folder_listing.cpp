#include "fs/listing/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <memory>

#include "base/pool_assist.h"
#include "base/utf8.h"
#include "base/worker_pool.h"
#include "fs/locations/path_utils.h"
#include "fs/rows/entry_order.h"
#include "fs/rows/sort_key_store.h"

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

// What a listing reads of an item: kind, size and modification time.
constexpr unsigned kStatxFields = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME;

// The metadata of an item, or nullopt when it cannot be read.
std::optional<struct statx> stat_item(int folder_fd, const char* name, bool follow) {
  struct statx st {};
  const int flags = AT_STATX_SYNC_AS_STAT | (follow ? 0 : AT_SYMLINK_NOFOLLOW);
  if (::statx(folder_fd, name, flags, kStatxFields, &st) != 0) return std::nullopt;
  return st;
}

// Below this many items the stat calls run on the calling thread alone;
// above it the stats pool helps, in blocks of kStatBlock items.
constexpr std::size_t kParallelListingFrom = 2000;
constexpr std::size_t kStatBlock = 256;
constexpr std::size_t kStatHelpers = 7;

}  // namespace

DirEntry entry_from_dir_item(const DirItem& item, const ListingServices& services) {
  DirEntry entry;
  // The system calls want the name NUL-terminated: the shown name is that
  // string whenever the name is valid UTF-8.
  std::string raw_name;
  const char* name_c = nullptr;
  if (base::is_valid_utf8(item.file_name)) {
    entry.name.assign(item.file_name);
    name_c = entry.name.c_str();
  } else {
    entry.name = base::utf8_lossy(item.file_name);
    raw_name.assign(item.file_name);
    name_c = raw_name.c_str();
  }
  entry.path = join_path(item.folder, item.file_name);

  std::optional<struct statx> st;
  bool followed = false;
  bool is_link = item.type == DT_LNK;
  if (item.type == DT_UNKNOWN) {
    st = stat_item(item.folder_fd, name_c, false);
    is_link = st && S_ISLNK(st->stx_mode);
  }
  if (is_link) {
    if (auto target = stat_item(item.folder_fd, name_c, true)) {
      st = target;
      followed = true;
    }
  }
  if (!st) st = stat_item(item.folder_fd, name_c, false);

  if (st) {
    entry.is_folder = S_ISDIR(st->stx_mode);
    entry.size = st->stx_size;
    entry.modified = FileTime{.seconds = st->stx_mtime.tv_sec, .nanoseconds = st->stx_mtime.tv_nsec};
  } else {
    entry.is_folder = item.type == DT_DIR;
  }

  if (followed && !entry.is_folder) {
    if (auto target = read_link_text(item.folder_fd, name_c)) {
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
  return list_folder_path_split(folder, rules, extra, services, kParallelListingFrom);
}

std::expected<std::vector<DirEntry>, IoError> list_folder_path_split(std::string_view folder,
                                                                     const HiddenRules& rules, ListingExtra* extra,
                                                                     const ListingServices& services,
                                                                     std::size_t parallel_from) {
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

  // Names are filtered before any metadata is read; a name is converted
  // only when it is not valid UTF-8 already.
  std::vector<PassingItem> passing;
  std::string converted;
  for (;;) {
    errno = 0;
    const dirent* d = ::readdir(dir.get());
    if (d == nullptr) break;  // the end, or a read error: keep what was read
    const std::string_view file_name(d->d_name);
    if (file_name == "." || file_name == "..") continue;
    std::string_view name = file_name;
    if (!base::is_valid_utf8(file_name)) {
      converted = base::utf8_lossy(file_name);
      name = converted;
    }
    if (!is_hidden(rules, name)) {
      passing.push_back({std::string(file_name), d->d_type});
    } else if (extra && is_rule_hidden(rules, name)) {
      ++extra->hidden_count;
      if (extra->hidden_names.size() < ListingExtra::kMaxHiddenNames) extra->hidden_names.emplace_back(name);
    }
  }

  // Each block of items becomes entries in its own buffer, on whichever
  // thread takes it; the entries then move once, to their place in the
  // order. Making the whole list up front would write every page of it on
  // this thread twice.
  const std::size_t block_count = (passing.size() + kStatBlock - 1) / kStatBlock;
  std::vector<std::vector<DirEntry>> blocks(block_count);
  // The names' sort keys are made beside the entries, on the same threads.
  std::vector<SortKeyStore> block_keys(services.name_key ? block_count : 0);
  const int folder_fd = ::dirfd(dir.get());
  const auto make_block = [&](std::size_t begin, std::size_t end) {
    std::vector<DirEntry>& block = blocks[begin / kStatBlock];
    block.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
      const PassingItem& item = passing[i];
      block.push_back(entry_from_dir_item(
          DirItem{.folder_fd = folder_fd, .folder = folder, .file_name = item.file_name, .type = item.type},
          services));
      if (services.name_key) block_keys[begin / kStatBlock].add(block.back().name, services.name_key);
    }
  };
  if (passing.size() >= parallel_from) {
    base::run_with_pool_help(base::stats_pool(), kStatHelpers, passing.size(), kStatBlock, make_block);
  } else {
    for (std::size_t begin = 0; begin < passing.size(); begin += kStatBlock) {
      make_block(begin, std::min(passing.size(), begin + kStatBlock));
    }
  }
  const auto entry_at = [&](std::size_t i) -> DirEntry& { return blocks[i / kStatBlock][i % kStatBlock]; };
  SortKeyStore keys;
  if (services.name_key) {
    for (std::size_t b = 0; b < block_count; ++b) {
      for (std::uint32_t slot = 0; slot < blocks[b].size(); ++slot) {
        keys.add(block_keys[b].key(slot), [](std::string_view key, std::string& out) { out += key; });
      }
    }
  }
  const std::vector<std::uint32_t> order =
      folders_first_order(passing.size(), entry_at, services, services.name_key ? &keys : nullptr);
  std::vector<DirEntry> entries;
  entries.reserve(order.size());
  for (const std::uint32_t i : order) entries.push_back(std::move(entry_at(i)));
  return entries;
}

}  // namespace quorin::fs
