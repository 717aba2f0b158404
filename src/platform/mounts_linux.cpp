/*
 * Reads the calling process's mounts from the kernel and turns them into entries. Each line is
 * split on spaces first and its octal escapes are undone afterwards, so an escaped space cannot
 * break a field in two. One entry point reads the file afresh on each call. The other keeps an
 * open descriptor and the last parsed table behind a mutex, and parses again only when the kernel
 * reports a change.
 */
#include "platform/files/mounts.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <mutex>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace quorin::platform {
namespace {

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// The kernel writes space, tab, newline and backslash in path fields as a
// backslash and three octal digits.
std::string decode_octal_escapes(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash that three octal digits do not follow is copied as it stands, and the bound on i
    // + 3 keeps the look-ahead inside the field. For \040 the digits give 0 << 6 | 4 << 3 | 0 =
    // 32, a space.
    if (field[i] == '\\' && i + 3 < field.size() && is_octal(field[i + 1]) && is_octal(field[i + 2]) &&
        is_octal(field[i + 3])) {
      out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// The fields are views into `line`, so they must not outlive its text.
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace

std::vector<MountEntry> parse_mountinfo(std::string_view text) {
  std::vector<MountEntry> entries;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const auto fields = split_fields(text.substr(pos, end - pos));
    pos = end + 1;
    // id parent major:minor root mount-point options [optional...] - type source super-options
    std::size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-") ++dash;
    // The search for the dash starts at index 6, after the fixed fields, so passing this check
    // also proves that fields 2 to 4 exist.
    if (dash + 1 >= fields.size()) continue;  // no "-" separator or no type after it
    entries.push_back(MountEntry{
        .root = decode_octal_escapes(fields[3]),
        .mount_point = decode_octal_escapes(fields[4]),
        .fs_type = std::string(fields[dash + 1]),
        .source = dash + 2 < fields.size() ? decode_octal_escapes(fields[dash + 2]) : std::string(),
        .device = std::string(fields[2]),
    });
  }
  return entries;
}

std::expected<std::vector<MountEntry>, std::error_code> read_mount_table() {
  std::ifstream in("/proc/self/mountinfo", std::ios::binary);
  if (!in) return std::unexpected(std::error_code(errno ? errno : ENOENT, std::generic_category()));
  std::ostringstream text;
  text << in.rdbuf();
  return parse_mountinfo(text.str());
}

std::shared_ptr<const std::vector<MountEntry>> current_mount_table() {
  struct Cache {
    std::mutex mutex;
    int fd = -1;
    std::shared_ptr<const std::vector<MountEntry>> table;
  };
  static Cache cache;
  std::lock_guard lock(cache.mutex);
  // The descriptor stays open between calls because the kernel tracks mount changes per open file;
  // a fresh one would have no earlier state to differ from.
  if (cache.fd < 0) cache.fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
  if (cache.fd < 0) {
    // Nothing is cached on this path, and the result is null when the read fails as well. The next
    // call tries to open the file again.
    auto table = read_mount_table();
    return table ? std::make_shared<const std::vector<MountEntry>>(std::move(*table)) : nullptr;
  }
  bool changed = !cache.table;
  if (!changed) {
    // The kernel flags the open table with POLLPRI when the mounts change.
    pollfd p{cache.fd, POLLPRI, 0};
    changed = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLPRI)) != 0;
  }
  if (changed) {
    std::string text;
    char buf[16384];
    ::lseek(cache.fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(cache.fd, buf, sizeof buf)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        return cache.table;
      }
      text.append(buf, static_cast<std::size_t>(n));
    }
    // The pointer is replaced, not the table it points to, so callers still holding the earlier
    // table keep a consistent snapshot.
    cache.table = std::make_shared<const std::vector<MountEntry>>(parse_mountinfo(text));
  }
  return cache.table;
}

}  // namespace quorin::platform
