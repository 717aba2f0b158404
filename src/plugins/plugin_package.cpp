#include "plugins/plugin_package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "base/bounded_file.h"
#include "base/unique_fd.h"
#include "base/utf8.h"
#include "fs/archives/archive_entry_read.h"
#include "fs/archives/archive_extract.h"
#include "fs/archives/sanitize_entry_path.h"
#include "store/plugins/plugin_states.h"
#include "store/settings/settings_signals.h"

namespace quorin::plugins {

namespace {

namespace fsys = std::filesystem;

std::vector<std::string> components(const fsys::path& relative) {
  std::vector<std::string> parts;
  for (const auto& part : relative) parts.push_back(part.string());
  return parts;
}

// Opens the folder `parts[0..count)` beneath `root`, creating missing
// folders when asked; a link anywhere on the way fails the open.
base::UniqueFd open_folder_beneath(int root, const std::vector<std::string>& parts, std::size_t count, bool create) {
  base::UniqueFd current(::fcntl(root, F_DUPFD_CLOEXEC, 0));
  for (std::size_t i = 0; i < count && current.valid(); ++i) {
    if (create && ::mkdirat(current.get(), parts[i].c_str(), 0755) != 0 && errno != EEXIST) return base::UniqueFd();
    current = base::UniqueFd(::openat(current.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  return current;
}

// A stored name as a package may use it: relative, with no empty or ".."
// component (a trailing "/" of a folder entry aside), and accepted by the
// path rule every outside path passes.
std::optional<fsys::path> package_entry_path(std::string name, bool is_folder) {
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (is_folder && name.ends_with('/')) name.pop_back();
  if (name.empty() || name.front() == '/') return std::nullopt;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view part = std::string_view(name).substr(start, slash - start);
    if (part.empty() || part == "..") return std::nullopt;
    start = slash + 1;
  }
  return fs::sanitize_entry_path(name);
}

// Writes a package's entries beneath the staging folder's descriptor and
// notes anything that makes the package unusable.
class PackageSink final : public fs::ArchiveEntrySink {
 public:
  explicit PackageSink(int staging) : staging_(staging) {}

  fs::EntryAction begin_entry(const fs::EntryInfo& entry) override {
    if (++entries_ > kMaxPackageEntries) return refuse_all();
    declared_ += entry.size;
    if (declared_ > kMaxPackageBytes) return refuse_all();
    const std::optional<fsys::path> relative = package_entry_path(entry.stored_name, entry.is_folder);
    if (!relative) return refuse();
    const std::vector<std::string> parts = components(*relative);
    if (entry.is_folder) {
      if (!open_folder_beneath(staging_, parts, parts.size(), true)) failed_ = true;
      return fs::EntryAction::skip();
    }
    const base::UniqueFd parent = open_folder_beneath(staging_, parts, parts.size() - 1, true);
    if (!parent) return refuse();
    const int fd =
        ::openat(parent.get(), parts.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return refuse();
    open_fd_ = fd;
    return fs::EntryAction::write(fd);
  }

  bool entry_progress(std::uint64_t bytes) override {
    written_ += bytes;
    if (written_ > kMaxPackageBytes) failed_ = true;
    return !failed_;
  }

  void end_entry(bool ok) override {
    if (open_fd_ >= 0) {
      if (::close(open_fd_) != 0) failed_ = true;
      open_fd_ = -1;
    }
    if (!ok) failed_ = true;
  }

  bool failed() const { return failed_; }

 private:
  fs::EntryAction refuse() {
    failed_ = true;
    return fs::EntryAction::skip();
  }
  // A package past a limit is not read any further.
  fs::EntryAction refuse_all() {
    failed_ = true;
    return fs::EntryAction::stop();
  }

  int staging_;
  int open_fd_ = -1;
  std::uint64_t entries_ = 0;
  std::uint64_t declared_ = 0;
  std::uint64_t written_ = 0;
  bool failed_ = false;
};

bool extract_package(const fsys::path& zip, const fsys::path& staging) {
  const base::UniqueFd folder(::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder) return false;
  PackageSink sink(folder.get());
  const fs::ExtractReport report = fs::extract_builtin(zip.string(), sink);
  return report.outcome == fs::ExtractReport::Outcome::Done && report.special_files == 0 && !sink.failed();
}

// Lets everyone run a staged binary: the mode is changed on the opened
// file, and a binary path that is a link or a folder is left alone.
void make_executable(int staging, std::string_view binary) {
  const std::optional<fsys::path> relative = fs::sanitize_entry_path(binary);
  if (!relative) return;
  const std::vector<std::string> parts = components(*relative);
  const base::UniqueFd parent = open_folder_beneath(staging, parts, parts.size() - 1, false);
  if (!parent) return;
  const base::UniqueFd file(::openat(parent.get(), parts.back().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  (void)::fchmod(file.get(), (info.st_mode & 07777) | 0755);
}

std::optional<PackageManifest> read_package_manifest(const std::string* text, const PluginFolderServices& services) {
  if (text == nullptr || !base::is_valid_utf8(*text)) return std::nullopt;
  std::optional<PackageManifest> manifest = services.read_manifest(*text);
  // The id names a folder of the plug-in folder, whatever the parser let through.
  if (!manifest || !store::is_valid_plugin_id(manifest->id)) return std::nullopt;
  return manifest;
}

std::error_code move_folder(const PluginFolderServices& services, const fsys::path& from, const fsys::path& to) {
  if (services.move_folder) return services.move_folder(from, to);
  std::error_code ec;
  fsys::rename(from, to, ec);
  return ec;
}

void record_failed_version(const PluginFolderServices& services, std::string_view id,
                           std::optional<std::string> version) {
  if (services.set_failed_version && services.set_failed_version(id, std::move(version))) {
    store::mark_settings_changed();
  }
}

}  // namespace

std::string staging_folder_name(std::string_view id) { return std::string(id) + ".staging"; }

// "~" never occurs in a plug-in id, so the set-aside folder can be no other
// plug-in's folder or staging folder; its ".staging" end keeps scans off it.
std::string set_aside_folder_name(std::string_view id) { return std::string(id) + ".old~.staging"; }

std::expected<PackageManifest, PackageError> read_root_manifest(const fsys::path& zip,
                                                                const PluginFolderServices& services) {
  const std::optional<std::string> text = fs::read_archive_entry(zip.string(), "plugin.toml");
  if (!text) return std::unexpected(PackageError::NotAPluginPackage);
  std::optional<PackageManifest> manifest = read_package_manifest(text ? &*text : nullptr, services);
  if (!manifest) return std::unexpected(PackageError::BadManifest);
  return std::move(*manifest);
}

std::expected<std::string, PackageError> install_plugin_package(const fsys::path& zip,
                                                                const PluginFolderServices& services) {
  // Without the host's services (start-up has not set them) there is no
  // usable plug-in folder.
  if (services.plugins_dir.empty() || !services.read_manifest) return std::unexpected(PackageError::ExtractionFailed);
  const auto manifest = read_root_manifest(zip, services);
  if (!manifest) return std::unexpected(manifest.error());
  const std::string& id = manifest->id;

  std::error_code ec;
  fsys::create_directories(services.plugins_dir, ec);
  if (ec || !fsys::is_directory(services.plugins_dir, ec)) return std::unexpected(PackageError::ExtractionFailed);
  const fsys::path staging = services.plugins_dir / staging_folder_name(id);
  const fsys::path final_folder = services.plugins_dir / id;
  const fsys::path aside = services.plugins_dir / set_aside_folder_name(id);
  auto drop_staging = [&] {
    std::error_code ignored;
    fsys::remove_all(staging, ignored);
  };
  drop_staging();
  if (!fsys::create_directory(staging, ec)) return std::unexpected(PackageError::ExtractionFailed);

  if (!extract_package(zip, staging)) {
    drop_staging();
    return std::unexpected(PackageError::ExtractionFailed);
  }
  const auto staged_text =
      base::read_bounded_file(staging / "plugin.toml", base::FileKind::PluginManifest, base::Links::Refuse);
  const std::optional<PackageManifest> staged =
      read_package_manifest(staged_text ? &*staged_text : nullptr, services);
  if (!staged || staged->id != id) {
    drop_staging();
    return std::unexpected(PackageError::BadManifest);
  }
  {
    const base::UniqueFd folder(::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder) {
      for (const std::string& binary : staged->binaries) make_executable(folder.get(), binary);
    }
  }

  // The old version is moved aside, not deleted, until the new one is in
  // place: whatever fails, one complete version stays installed.
  const bool had_old = fsys::exists(fsys::symlink_status(final_folder, ec));
  if (had_old) {
    if (services.stop_plugin_host) services.stop_plugin_host(id);
    fsys::remove_all(aside, ec);
    if (move_folder(services, final_folder, aside)) {
      record_failed_version(services, id, staged->version);
      drop_staging();
      return std::unexpected(PackageError::ReplacingFailed);
    }
  }
  if (move_folder(services, staging, final_folder)) {
    if (had_old) (void)move_folder(services, aside, final_folder);
    drop_staging();
    return std::unexpected(PackageError::ExtractionFailed);
  }
  if (had_old) fsys::remove_all(aside, ec);
  record_failed_version(services, id, std::nullopt);
  if (services.rescan_plugins) services.rescan_plugins();
  return id;
}

}  // namespace quorin::plugins
