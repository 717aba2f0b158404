#include "store/app_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "base/read_whole_file.h"
#include "platform/user_dirs.h"
#include "store/cut_tail.h"

namespace quorin::store {

namespace fs = std::filesystem;

namespace {

std::string errno_text(const char* what, const fs::path& path, int err) {
  return fmt::format("{} {}: {}", what, path.string(), std::strerror(err));
}

std::expected<void, std::string> create_private_dirs(const fs::path& folder) {
  // Walk down from the root so every missing folder we make is 0700; folders
  // that already exist keep their modes.
  fs::path partial;
  for (const auto& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return std::unexpected(errno_text("mkdir", partial, errno));
  }
  struct stat st{};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::unexpected(errno_text("not a folder", folder, ENOTDIR));
  return {};
}

std::expected<void, std::string> write_all(int fd, std::string_view bytes, const fs::path& path) {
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

}  // namespace

std::optional<fs::path> app_data_dir() {
  auto base = platform::config_home();
  if (!base) return std::nullopt;
  return *base / "quorin";
}

std::expected<fs::path, std::string> ensure_app_data_dir() {
  auto dir = app_data_dir();
  if (!dir) return std::unexpected(std::string("no home folder"));
  if (auto made = create_private_dirs(*dir); !made) return std::unexpected(made.error());
  return *dir;
}

std::optional<std::string> read_app_file(std::string_view name) {
  auto dir = app_data_dir();
  if (!dir) return std::nullopt;
  auto text = base::read_whole_file(*dir / fs::path(name));
  if (!text) return std::nullopt;
  return utf8_text_without_cut_tail(std::move(*text));
}

std::expected<void, std::string> write_file_atomically(const fs::path& folder, std::string_view name,
                                                       std::string_view bytes) {
  if (auto made = create_private_dirs(folder); !made) return made;
  const fs::path target = folder / fs::path(name);
  // A name unique to this write, so two processes saving the same store never
  // mix their bytes in one temporary file.
  std::string tmpl = (folder / fmt::format(".{}.XXXXXX", name)).string();
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return std::unexpected(errno_text("create temporary for", target, errno));
  const fs::path tmp(tmpl);
  auto fail = [&](std::string why) -> std::expected<void, std::string> {
    ::close(fd);
    ::unlink(tmp.c_str());
    return std::unexpected(std::move(why));
  };
  if (auto w = write_all(fd, bytes, tmp); !w) return fail(w.error());
  // mkostemp creates 0600 already; the stores hold history and ids.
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
  if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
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
