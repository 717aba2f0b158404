#include "ops/trash/trash_items.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "fs/locations/path_utils.h"
#include "base/unique_fd.h"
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

// Writes the record under the first free name; gives that name.
std::optional<std::string> write_record(const TrashFolder& trash, const sfs::path& item, const std::string& date) {
  const std::string name = item.filename().string();
  const std::string recorded =
      trash.relative_to ? item.lexically_relative(*trash.relative_to).string() : item.string();
  const std::string text = trash_info_text(recorded, date);
  for (std::uint64_t n = 1; n <= kLastTrashNameNumber; ++n) {
    const std::string candidate = n == 1 ? name : fs::numbered_name(name, n);
    if (::access((trash.root / "files" / candidate).c_str(), F_OK) == 0) continue;
    const sfs::path info = trash.root / "info" / (candidate + ".trashinfo");
    base::UniqueFd fd(::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    if (::write(fd.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      ::unlink(info.c_str());
      return std::nullopt;
    }
    return candidate;
  }
  return std::nullopt;
}

std::optional<sfs::path> trash_one(const sfs::path& item, const std::string& date) {
  if (!item.has_filename()) return std::nullopt;
  const std::optional<TrashFolder> trash = platform::trash_folder_for(item);
  if (!trash) return std::nullopt;
  if (!trash->relative_to) {
    std::error_code ec;
    sfs::create_directories(trash->root.parent_path(), ec);
  }
  if (!ensure_trash(*trash)) return std::nullopt;
  const std::optional<std::string> name = write_record(*trash, item, date);
  if (!name) return std::nullopt;
  const sfs::path target = trash->root / "files" / *name;
  if (::renameat2(AT_FDCWD, item.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    ::unlink((trash->root / "info" / (*name + ".trashinfo")).c_str());
    return std::nullopt;
  }
  return target;
}

}  // namespace

std::vector<std::pair<sfs::path, sfs::path>> trash_items(std::span<const sfs::path> items) {
  std::vector<std::pair<sfs::path, sfs::path>> moved;
  const std::string date = local_time_text();
  for (const sfs::path& item : items) {
    if (auto target = trash_one(item.lexically_normal(), date)) moved.emplace_back(item, std::move(*target));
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
