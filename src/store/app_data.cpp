#include "store/app_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "base/bounded_file.h"
#include "base/exit_log.h"
#include "base/write_target.h"
#include "platform/desktop/user_dirs.h"
#include "store/cut_tail.h"
#include "store/keep_unreadable.h"

namespace quorin::store {

namespace stdfs = std::filesystem;

namespace {

std::string errno_text(const char* what, const stdfs::path& path, int err) {
  return fmt::format("{} {}: {}", what, path.string(), std::strerror(err));
}

std::expected<void, std::string> create_private_dirs(const stdfs::path& folder) {
  // Walk down from the root so every missing folder we make is 0700; folders
  // that already exist keep their modes.
  stdfs::path partial;
  for (const auto& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return std::unexpected(errno_text("mkdir", partial, errno));
  }
  struct stat st{};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::unexpected(errno_text("not a folder", folder, ENOTDIR));
  return {};
}

std::expected<void, std::string> write_all(int fd, std::string_view bytes, const stdfs::path& path) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(errno_text("write", path, errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// The bytes of a store file; none when there is no file (a dangling link
// counts as none). An error says why a file that is there cannot be read.
std::expected<std::optional<std::string>, std::string> read_store_bytes(const stdfs::path& file) {
  // The path is the store itself or the target a link was resolved to: a
  // link that appears there meanwhile is not followed.
  auto bytes = base::read_bounded_file(file, base::FileKind::Store, base::Links::Refuse);
  if (bytes) return std::move(*bytes);
  if (bytes.error().why == base::ReadRefusal::Why::Missing) return std::nullopt;
  return std::unexpected(std::move(bytes.error().reason));
}

// WholeFile: one bad byte keeps the whole file aside. ByLine: a line that is
// not UTF-8 is emptied. InReader: such a line stays for the reader to skip.
enum class TextCheck : std::uint8_t { WholeFile, ByLine, InReader };

std::optional<std::string> read_checked(const stdfs::path& named, std::string_view name, TextCheck check) {
  // A link is read through only under the rule every write follows.
  const auto file = base::resolve_write_target(named);
  if (!file) {
    struct stat st{};
    if (::lstat(named.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      base::exit_log(fmt::format("store {}: {}; using defaults", name, file.error()));
      return std::nullopt;
    }
  }
  auto bytes = read_store_bytes(file ? *file : named);
  if (!bytes) {
    keep_unreadable_beside(named, "cannot be read: " + bytes.error());
    return std::nullopt;
  }
  if (!*bytes) return std::nullopt;
  if (check != TextCheck::WholeFile) {
    std::vector<std::size_t> dropped;
    std::string text = check == TextCheck::ByLine ? utf8_lines_only(**bytes, &dropped) : std::move(**bytes);
    if (check == TextCheck::InReader) dropped = non_utf8_lines(text);
    for (const std::size_t line : dropped) {
      base::exit_log(fmt::format("store {}: line {} is not UTF-8 text; skipped", name, line));
    }
    return text;
  }
  auto text = utf8_text_without_cut_tail(std::move(**bytes));
  if (!text) keep_unreadable_beside(named, "is not UTF-8 text");
  return text;
}

std::optional<std::string> read_guarded(const stdfs::path& folder, std::string_view name, TextCheck check) {
  const stdfs::path file = folder / stdfs::path(name);
  // No stored file, whatever its state, may stop the start: this is the
  // edge every store's read goes through.
  try {
    return read_checked(file, name, check);
  } catch (const std::exception& e) {
    base::exit_log(fmt::format("store {}: reading failed: {}; using defaults", name, e.what()));
  } catch (...) {
    base::exit_log(fmt::format("store {}: reading failed; using defaults", name));
  }
  return std::nullopt;
}

std::optional<std::string> read_in_app_data_dir(std::string_view name, TextCheck check) {
  auto dir = app_data_dir();
  if (!dir) return std::nullopt;
  return read_guarded(*dir, name, check);
}

}  // namespace

std::optional<stdfs::path> app_data_dir() {
  auto base = platform::config_home();
  if (!base) return std::nullopt;
  return *base / "quorin";
}

std::expected<stdfs::path, std::string> ensure_app_data_dir() {
  auto dir = app_data_dir();
  if (!dir) return std::unexpected(std::string("no home folder"));
  if (auto made = create_private_dirs(*dir); !made) return std::unexpected(made.error());
  return *dir;
}

std::optional<std::string> read_store_file(const stdfs::path& folder, std::string_view name) {
  return read_guarded(folder, name, TextCheck::WholeFile);
}

std::optional<std::string> read_app_file(std::string_view name) {
  return read_in_app_data_dir(name, TextCheck::WholeFile);
}

std::optional<std::string> read_store_file_by_lines(const stdfs::path& folder, std::string_view name) {
  return read_guarded(folder, name, TextCheck::ByLine);
}

std::optional<std::string> read_app_file_by_lines(std::string_view name) {
  return read_in_app_data_dir(name, TextCheck::ByLine);
}

std::optional<std::string> read_app_file_for_line_reader(std::string_view name) {
  return read_in_app_data_dir(name, TextCheck::InReader);
}

std::expected<void, std::string> write_file_atomically(const stdfs::path& folder, std::string_view name,
                                                       std::string_view bytes) {
  if (auto made = create_private_dirs(folder); !made) return made;
  const stdfs::path named = folder / stdfs::path(name);
  if (is_kept_unreadable(named)) {
    return std::unexpected(fmt::format("{} could not be read nor kept aside; left as it is", named.string()));
  }
  // A link to the user's own file is written beside its target and stays;
  // any other link is refused.
  const auto resolved = base::resolve_write_target(named);
  if (!resolved) return std::unexpected(resolved.error());
  const stdfs::path& target = *resolved;
  const stdfs::path target_folder = target.parent_path();
  // A name unique to this write, so two processes saving the same store never
  // mix their bytes in one temporary file.
  std::string tmpl = (target_folder / fmt::format(".{}.XXXXXX", target.filename().string())).string();
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return std::unexpected(errno_text("create temporary for", target, errno));
  const stdfs::path tmp(tmpl);
  auto fail = [&](std::string why) -> std::expected<void, std::string> {
    ::close(fd);
    ::unlink(tmp.c_str());
    return std::unexpected(std::move(why));
  };
  if (auto w = write_all(fd, bytes, tmp); !w) return fail(w.error());
  // mkostemp creates 0600 already; the stores hold history and ids. A file
  // reached through a link is the user's own elsewhere: it keeps its mode.
  if (target != named) {
    struct stat st{};
    if (::stat(target.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0) {
      return fail(errno_text("keep the mode of", target, errno));
    }
  }
  if (::fsync(fd) != 0) return fail(errno_text("fsync", tmp, errno));
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return std::unexpected(errno_text("close", tmp, err));
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return std::unexpected(errno_text("rename onto", target, err));
  }
  // Make the rename itself durable.
  if (const int dfd = ::open(target_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {};
}

std::expected<void, std::string> write_app_file(std::string_view name, std::string_view bytes) {
  auto dir = app_data_dir();
  if (!dir) return std::unexpected(std::string("no home folder"));
  return write_file_atomically(*dir, name, bytes);
}

}  // namespace quorin::store
