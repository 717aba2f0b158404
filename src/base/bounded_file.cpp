/*
 * Reads a whole file into memory under a size limit set by its kind. read_bounded_file opens the
 * path and passes the descriptor to read_open_file, which checks type and size before it reads to
 * the end. Failures travel back as a ReadRefusal and are logged in one place, after both branches.
 * UniqueFd owns the descriptor throughout; read_open_file only borrows it.
 */
#include "base/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "base/log.h"
#include "base/unique_fd.h"

namespace quorin::base {

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

// Meant for the caps, which are whole KiB: 4194304 gives "4 MiB" and 65536 gives "64 KiB". Other
// sizes would be rounded down.
std::string size_text(std::uint64_t bytes) {
  if (bytes % kMiB == 0) return fmt::format("{} MiB", bytes / kMiB);
  return fmt::format("{} KiB", bytes / kKiB);
}

std::string_view file_type_name(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

ReadRefusal refusal(ReadRefusal::Why why, std::string reason) { return ReadRefusal{why, std::move(reason)}; }

std::expected<std::string, ReadRefusal> read_open_file(int fd, std::uint64_t cap) {
  struct stat st{};
  // Asks the descriptor, not the path, so the file checked is the one read even if the name is
  // replaced meanwhile.
  if (::fstat(fd, &st) != 0) return std::unexpected(refusal(ReadRefusal::Why::CannotOpen, std::strerror(errno)));
  if (!S_ISREG(st.st_mode)) {
    return std::unexpected(refusal(ReadRefusal::Why::NotRegular,
                                   fmt::format("{}, not a regular file", file_type_name(st.st_mode))));
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // A file of exactly the cap is accepted.
  if (size > cap) {
    return std::unexpected(
        refusal(ReadRefusal::Why::TooLarge, fmt::format("{} bytes, larger than {}", size, size_text(cap))));
  }
  // A regular file is read as usual from here: some file systems would
  // answer a non-blocking read with "try again".
  if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return std::unexpected(refusal(ReadRefusal::Why::CannotOpen, std::strerror(errno)));
  }
  std::string bytes;
  // The size is only a hint: the loop reads until the end, so a file that reports 0 bytes, as
  // those under /proc do, still yields its content.
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  // A file that grows while it is read is still held to the cap: one byte
  // past it is enough to know.
  while (true) {
    // With a cap of 1048576, room starts at 1048577; after 16 full reads it is 1, and one more
    // byte proves the file too large. Room never falls to 0, since a size above the cap returns
    // first; a read of 0 bytes would look like the end of the file and pass off a cut text as
    // whole.
    const std::uint64_t room = cap + 1 - bytes.size();
    const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, room)));
    // A signal interrupted the call before any byte was read, so repeating it loses nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(refusal(ReadRefusal::Why::ReadFailed, std::strerror(errno)));
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > cap) {
      return std::unexpected(
          refusal(ReadRefusal::Why::TooLarge, fmt::format("grew larger than {} while read", size_text(cap))));
    }
  }
  return bytes;
}

}  // namespace

std::uint64_t file_cap(FileKind kind) {
  // Without a default case, a compiler can warn when a new kind has no cap here; the return after
  // the switch serves only values outside the enumeration.
  switch (kind) {
    case FileKind::Store: return 64 * kMiB;
    case FileKind::LanguageFile: return 4 * kMiB;
    case FileKind::DesktopEntry: return kMiB;
    case FileKind::AppAssociations: return 4 * kMiB;
    case FileKind::MimeDatabase: return 16 * kMiB;
    case FileKind::PluginManifest: return kMiB;
    case FileKind::ThemeIndex: return 4 * kMiB;
    case FileKind::IconPicture: return 16 * kMiB;
    case FileKind::DesktopSettings: return kMiB;
    case FileKind::TrashRecord: return 64 * kKiB;
    case FileKind::TagSource: return 64 * kMiB;
    case FileKind::Workbook: return 64 * kMiB;
    case FileKind::PipelineCache: return 64 * kMiB;
    case FileKind::SystemFile: return kMiB;
    case FileKind::Report: return 64 * kMiB;
    case FileKind::DriverManifest: return kMiB;
    case FileKind::VersionMarker: return 64 * kKiB;
  }
  return kMiB;
}

std::string_view file_kind_name(FileKind kind) {
  switch (kind) {
    case FileKind::Store: return "store";
    case FileKind::LanguageFile: return "language file";
    case FileKind::DesktopEntry: return "desktop entry";
    case FileKind::AppAssociations: return "program associations";
    case FileKind::MimeDatabase: return "file type database";
    case FileKind::PluginManifest: return "plug-in manifest";
    case FileKind::ThemeIndex: return "theme index";
    case FileKind::IconPicture: return "icon picture";
    case FileKind::DesktopSettings: return "desktop settings";
    case FileKind::TrashRecord: return "trash record";
    case FileKind::TagSource: return "tag source";
    case FileKind::Workbook: return "workbook";
    case FileKind::PipelineCache: return "pipeline cache";
    case FileKind::SystemFile: return "system file";
    case FileKind::Report: return "benchmark report";
    case FileKind::DriverManifest: return "driver manifest";
    case FileKind::VersionMarker: return "version marker";
  }
  return "file";
}

std::expected<std::string, ReadRefusal> read_bounded_file(const std::filesystem::path& file, FileKind kind,
                                                          Links links) {
  // Non-blocking, so that opening a pipe with no writer or a device returns
  // at once; nothing is read before the descriptor shows a regular file.
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  // Makes open fail with ELOOP when the last part of the path is a link.
  if (links == Links::Refuse) flags |= O_NOFOLLOW;
  const UniqueFd fd(::open(file.c_str(), flags));
  // Starts as a success holding an empty string, so each branch below has to overwrite it.
  std::expected<std::string, ReadRefusal> result;
  if (!fd) {
    // Saved at once, because later library calls may change errno.
    const int err = errno;
    // Returns ahead of the warning below, which keeps a missing file out of the log.
    if (err == ENOENT) return std::unexpected(refusal(ReadRefusal::Why::Missing, std::strerror(err)));
    // When links are followed, ELOOP means too many links in a row or a circle of them, so the
    // system's own text is kept for that case.
    result = std::unexpected(refusal(ReadRefusal::Why::CannotOpen, err == ELOOP && links == Links::Refuse
                                                                       ? std::string("a symbolic link, not followed here")
                                                                       : std::string(std::strerror(err))));
  } else {
    result = read_open_file(fd.get(), file_cap(kind));
  }
  if (!result) {
    log_warn(fmt::format("not reading the {} {}: {}", file_kind_name(kind), file.string(), result.error().reason));
  }
  return result;
}

}  // namespace quorin::base
