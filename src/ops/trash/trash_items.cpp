#include "ops/trash/trash_items.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "fs/locations/path_utils.h"
#include "base/unique_fd.h"
#include "ops/items/open_folder_at.h"
#include "platform/files/trash.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;
using platform::TrashFolder;

constexpr std::uint64_t kLastTrashNameNumber = 9999;

// Creates the folder (mode 0700) when missing; true when it is a folder now.
bool ensure_private_folder(const sfs::path& path) {
  if (::mkdir(path.c_str(), 0700) == 0) return true;
  struct stat st {};
  return errno == EEXIST && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ensure_trash(const TrashFolder& trash) {
  return ensure_private_folder(trash.root) && ensure_private_folder(trash.root / "files") &&
         ensure_private_folder(trash.root / "info");
}

std::string local_time_text() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// A Trash folder opened for a run of items: its "files" and "info" folders
// stay open, so each item costs a record and a rename relative to them
// instead of walking the Trash's path and checking its folders again.
struct OpenTrash {
  TrashFolder folder;
  dev_t device = 0;
  // The folder the items were in when the Trash was looked up: on a volume
  // whose top depends on the path it was reached by (a bind mount), only
  // items of the same folder share the answer.
  sfs::path item_folder;
  base::UniqueFd files;
  base::UniqueFd info;

  bool serves(dev_t item_device, const sfs::path& folder_of_item) const {
    return device == item_device && (!folder.relative_to || item_folder == folder_of_item);
  }
};

std::optional<OpenTrash> open_trash(const sfs::path& item, dev_t device) {
  const std::optional<TrashFolder> trash = platform::trash_folder_for(item);
  if (!trash) return std::nullopt;
  if (!trash->relative_to) {
    std::error_code ec;
    sfs::create_directories(trash->root.parent_path(), ec);
  }
  if (!ensure_trash(*trash)) return std::nullopt;
  OpenTrash open{.folder = *trash,
                 .device = device,
                 .item_folder = item.parent_path(),
                 .files = open_folder_at(AT_FDCWD, (trash->root / "files").string()),
                 .info = open_folder_at(AT_FDCWD, (trash->root / "info").string())};
  if (!open.files.valid() || !open.info.valid()) return std::nullopt;
  return open;
}

// Writes the record under the first free name, then moves the item onto
// that name in "files" (never over an item already there: a name taken
// there without a record moves on to the next number). Gives the name.
std::optional<std::string> move_with_record(const OpenTrash& trash, const sfs::path& item, const std::string& date) {
  const std::string name = item.filename().string();
  const std::string recorded =
      trash.folder.relative_to ? item.lexically_relative(*trash.folder.relative_to).string() : item.string();
  const std::string text = trash_info_text(recorded, date);
  for (std::uint64_t n = 1; n <= kLastTrashNameNumber; ++n) {
    const std::string candidate = n == 1 ? name : fs::numbered_name(name, n);
    const std::string record = candidate + ".trashinfo";
    base::UniqueFd fd(
        ::openat(trash.info.get(), record.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written = ::write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
    fd.reset();
    if (written &&
        ::renameat2(AT_FDCWD, item.c_str(), trash.files.get(), candidate.c_str(), RENAME_NOREPLACE) == 0) {
      return candidate;
    }
    const bool taken = written && errno == EEXIST;
    ::unlinkat(trash.info.get(), record.c_str(), 0);
    if (!taken) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<sfs::path> trash_one(const sfs::path& item, const std::string& date, std::vector<OpenTrash>& opened) {
  if (!item.has_filename()) return std::nullopt;
  struct stat st {};
  if (::lstat(item.c_str(), &st) != 0) return std::nullopt;
  const sfs::path folder = item.parent_path();
  auto trash = std::ranges::find_if(opened, [&](const OpenTrash& t) { return t.serves(st.st_dev, folder); });
  if (trash == opened.end()) {
    std::optional<OpenTrash> fresh = open_trash(item, st.st_dev);
    if (!fresh) return std::nullopt;
    opened.push_back(std::move(*fresh));
    trash = opened.end() - 1;
  }
  const std::optional<std::string> name = move_with_record(*trash, item, date);
  if (!name) return std::nullopt;
  return trash->folder.root / "files" / *name;
}

}  // namespace

std::vector<std::pair<sfs::path, sfs::path>> trash_items(std::span<const sfs::path> items) {
  std::vector<std::pair<sfs::path, sfs::path>> moved;
  const std::string date = local_time_text();
  std::vector<OpenTrash> opened;
  for (const sfs::path& item : items) {
    if (auto target = trash_one(item.lexically_normal(), date, opened)) moved.emplace_back(item, std::move(*target));
  }
  return moved;
}

std::optional<sfs::path> trash_info_path_of(const sfs::path& in_trash) {
  const sfs::path name = in_trash.filename();
  const sfs::path files = in_trash.parent_path();
  if (name.empty() || name == "." || name == ".." || files.filename() != "files") return std::nullopt;
  return files.parent_path() / "info" / (name.string() + ".trashinfo");
}

std::string encode_trash_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                       b == '_' || b == '.' || b == '~' || b == '/';
    if (plain) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4U]);
      out.push_back(kHex[b & 0xFU]);
    }
  }
  return out;
}

std::string trash_info_text(std::string_view original_path, std::string_view deletion_date) {
  std::string text = "[Trash Info]\nPath=";
  text += encode_trash_path(original_path);
  text += "\nDeletionDate=";
  text += deletion_date;
  text += "\n";
  return text;
}

}  // namespace quorin::ops
