#include "platform/files/trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <ctime>

#include "platform/desktop/user_dirs.h"

namespace quorin::platform {
namespace {

namespace sfs = std::filesystem;

std::optional<dev_t> device_of(const sfs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_dev;
}

bool is_real_folder(const sfs::path& path, bool sticky) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return !sticky || (st.st_mode & S_ISVTX) != 0;
}

// The top folder of the item's volume: the highest ancestor on its device.
sfs::path volume_top(const sfs::path& item, dev_t device) {
  sfs::path top = item.parent_path();
  while (top.has_parent_path() && top != top.root_path()) {
    const sfs::path up = top.parent_path();
    if (device_of(up) != device) break;
    top = up;
  }
  return top;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool read_number(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<sfs::path> home_trash_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return sfs::path(data) / "Trash";
  const auto home = home_dir();
  if (!home || home->empty()) return std::nullopt;
  return *home / ".local" / "share" / "Trash";
}

std::vector<TrashFolder> volume_trash_folders(const sfs::path& top, uid_t uid) {
  std::vector<TrashFolder> folders;
  const std::string id = std::to_string(uid);
  // A shared ".Trash" that is a link or lacks the sticky bit could be
  // anyone's: it is not read.
  if (is_real_folder(top / ".Trash", true) && is_real_folder(top / ".Trash" / id, false)) {
    folders.push_back(TrashFolder{.root = top / ".Trash" / id, .relative_to = top});
  }
  if (is_real_folder(top / (".Trash-" + id), false)) {
    folders.push_back(TrashFolder{.root = top / (".Trash-" + id), .relative_to = top});
  }
  return folders;
}

std::optional<TrashFolder> trash_folder_for(const sfs::path& item) {
  const std::optional<dev_t> device = device_of(item);
  if (!device) return std::nullopt;
  if (const auto home = home_trash_folder()) {
    // The home Trash counts when it, or the folder it is made in, lies on
    // the item's volume.
    sfs::path probe = *home;
    while (!device_of(probe) && probe.has_parent_path() && probe != probe.root_path()) probe = probe.parent_path();
    if (device_of(probe) == device) return TrashFolder{.root = *home, .relative_to = std::nullopt};
  }
  const sfs::path top = volume_top(item, *device);
  // Never a Trash inside the item itself.
  if (top.empty()) return std::nullopt;
  return TrashFolder{.root = top / (".Trash-" + std::to_string(::getuid())), .relative_to = top};
}

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

TrashInfo parse_trash_info(std::string_view text) {
  TrashInfo info;
  bool in_group = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('[')) {
      in_group = line == "[Trash Info]";
      continue;
    }
    if (!in_group) continue;
    // The first value of a key counts.
    if (line.starts_with("Path=") && !info.path) {
      info.path = percent_decode(line.substr(5));
    } else if (line.starts_with("DeletionDate=") && !info.deletion_date) {
      info.deletion_date = std::string(line.substr(13));
    }
  }
  return info;
}

namespace {

// mktime takes the C library's time-zone lock and re-checks the zone file on
// every call, which made listing a large Trash on several threads mostly
// waiting. Zone offsets change only on the hour, so one mktime per distinct
// hour serves every record deleted within it.
std::optional<std::int64_t> local_offset_at_hour(int year, int month, int day, int hour) {
  struct Memo {
    std::int64_t key = -1;
    std::size_t zone = 0;
    std::int64_t offset = 0;
  };
  thread_local std::array<Memo, 32> memo{};
  const std::int64_t key = ((static_cast<std::int64_t>(year) * 13 + month) * 32 + day) * 24 + hour;
  // A changed TZ names another zone: its hours are looked up afresh.
  const char* tz = std::getenv("TZ");
  const std::size_t zone = std::hash<std::string_view>{}(tz != nullptr ? std::string_view(tz) : std::string_view("\n"));
  Memo& slot = memo[static_cast<std::size_t>(key) % memo.size()];
  if (slot.key == key && slot.zone == zone) return slot.offset;
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_isdst = -1;
  std::tm utc = local;
  const std::time_t seconds = std::mktime(&local);
  const std::time_t as_utc = ::timegm(&utc);
  if (seconds == static_cast<std::time_t>(-1) || as_utc == static_cast<std::time_t>(-1)) return std::nullopt;
  slot = Memo{.key = key, .zone = zone, .offset = static_cast<std::int64_t>(as_utc) - static_cast<std::int64_t>(seconds)};
  return slot.offset;
}

}  // namespace

std::optional<std::int64_t> parse_deletion_date(std::string_view text) {
  // YYYY-MM-DDThh:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!read_number(text, 0, 4, year) || !read_number(text, 5, 2, month) || !read_number(text, 8, 2, day) ||
      !read_number(text, 11, 2, hour) || !read_number(text, 14, 2, minute) || !read_number(text, 17, 2, second)) {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  const std::time_t as_utc = ::timegm(&fields);
  const auto offset = local_offset_at_hour(year, month, day, hour);
  if (as_utc == static_cast<std::time_t>(-1) || !offset) return std::nullopt;
  return static_cast<std::int64_t>(as_utc) - *offset;
}

}  // namespace quorin::platform
