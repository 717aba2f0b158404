/*
 * Installs plug-in packages, either fetched over https from a catalogue entry or given as a local
 * file, on a detached thread whose outcome goes to the install-result slot. A catalogue package
 * must pass the digest, manifest and id checks, in that order, before install_plugin_package
 * unpacks it. The folder services sit behind a mutex and are handed out as copies, so no lock is
 * held during an install. Once try_mark_installing has succeeded, both the thread and the
 * failed-start path must call clear_installing, or later catalogue installs stay blocked.
 */
#include "plugins/plugin_install.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include "base/named_thread.h"
#include "base/text.h"
#include "plugins/catalogue_log.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_download.h"
#include "plugins/plugin_signature.h"

namespace quorin::plugins {

namespace {

namespace fsys = std::filesystem;

struct ServicesSlot {
  std::mutex mutex;
  PluginFolderServices services;
};

// Allocated once and never freed, so a detached install thread can still read the services while
// the process exits.
ServicesSlot& services_slot() {
  static auto* s = new ServicesSlot();
  return *s;
}

void show_percentage(std::uint8_t percentage) {
  if (set_download_percentage(percentage)) notify_plugin_page();
}

void remove_file(const fsys::path& file) {
  std::error_code ec;
  fsys::remove(file, ec);
}

// Fetches the package to `file`, continuing a partial download first when
// there is a usable one.
bool fetch_package(const CatalogEntry& entry, const net::HttpAgent& agent, const fsys::path& file) {
  std::error_code ec;
  // symlink_status does not follow links, so a link under the download's name is not continued but
  // removed below.
  const fsys::file_status status = fsys::symlink_status(file, ec);
  if (fsys::is_regular_file(status)) {
    const std::uintmax_t size = fsys::file_size(file, ec);
    if (!ec && size < kMaxPackageDownload) {
      if (download_with_resume(agent, entry.url, file, size, show_percentage)) return true;
      warn_remote("续传失败，改为整包重下：" + file.string());
    }
  }
  // A failed resume, an oversized file or something that is no regular file must go first; nullopt
  // then asks for the whole package instead of a continuation.
  remove_file(file);
  return download_with_resume(agent, entry.url, file, std::nullopt, show_percentage);
}

}  // namespace

void set_plugin_folder_services(PluginFolderServices services) {
  std::lock_guard lock(services_slot().mutex);
  services_slot().services = std::move(services);
}

PluginFolderServices plugin_folder_services() {
  std::lock_guard lock(services_slot().mutex);
  return services_slot().services;
}

PluginInstallResult install_from_catalog(const CatalogEntry& entry, const PluginFolderServices& services,
                                         const net::HttpAgent& agent, const std::vector<std::string>& known_ids) {
  if (services.plugins_dir.empty() || !services.read_manifest) return CatalogInstallFailure::Install;
  std::error_code ec;
  fsys::create_directories(services.plugins_dir, ec);
  if (ec || !fsys::is_directory(services.plugins_dir, ec)) return CatalogInstallFailure::Install;
  const std::string name = download_file_name(entry.id, entry.version);
  remove_stale_downloads(services.plugins_dir, entry.id, name, known_ids);
  // The match is case-sensitive and comes before any request, so another scheme ends as a Download
  // failure.
  if (!entry.url.starts_with("https://")) return CatalogInstallFailure::Download;
  const fsys::path file = services.plugins_dir / name;
  // The file is not removed here, so a partial download can be continued by the next attempt.
  if (!fetch_package(entry, agent, file)) return CatalogInstallFailure::Download;

  const std::optional<std::string> digest = sha256_file_hex(file);
  if (!digest) return CatalogInstallFailure::Install;
  // Only the catalogue's digest is lowered, so "AB12" there matches a computed "ab12". A
  // mismatching file is deleted, otherwise the next attempt would try to continue it.
  if (base::ascii_lower(entry.sha256) != *digest) {
    warn_remote("插件包校验失败：" + entry.id + " 期望 " + entry.sha256 + " 实得 " + *digest);
    remove_file(file);
    return CatalogInstallFailure::Checksum;
  }
  const auto manifest = read_root_manifest(file, services);
  if (!manifest) {
    remove_file(file);
    warn_remote("在线包读不出 plugin.toml（包损坏或格式不识别）：" + entry.id);
    return CatalogInstallFailure::Install;
  }
  // install_plugin_package picks the folder to replace from the package's own id, so a package
  // listed as "a" but naming itself "b" must stop here before it replaces plug-in "b".
  if (manifest->id != entry.id) {
    remove_file(file);
    warn_remote("在线包与清单 id 不符：清单 " + entry.id + " 包内 " + manifest->id);
    return CatalogInstallFailure::IdMismatch;
  }
  const auto installed = install_plugin_package(file, services);
  remove_file(file);
  if (!installed) {
    warn_remote("在线安装失败 " + entry.id + "：" + std::to_string(static_cast<int>(installed.error())));
    return CatalogInstallFailure::Install;
  }
  return *installed;
}

bool start_catalog_install(const CatalogEntry& entry, const net::HttpAgent& agent) {
  // The version test runs first, so an entry refused by it leaves no installing mark to clear.
  if (!host_is_new_enough(entry) || !try_mark_installing(entry.id)) return false;
  set_download_percentage(0);
  notify_plugin_page();
  // The entry is copied into the thread, but the agent is held by reference and must outlive the
  // install.
  const bool started = base::spawn_detached("plugin-install", [entry, &agent] {
    std::vector<std::string> known_ids;
    for (const CatalogEntry& listed : catalog_snapshot()) known_ids.push_back(listed.id);
    PluginInstallResult result = install_from_catalog(entry, plugin_folder_services(), agent, known_ids);
    // Cleared before the result is posted, so a UI woken by the post no longer finds this install
    // marked as running.
    clear_installing();
    post_plugin_install_result(std::move(result));
    notify_plugin_page();
  });
  // The lambda never ran, so the mark and the result are settled here.
  if (!started) {
    clear_installing();
    post_plugin_install_result(CatalogInstallFailure::Download);
  }
  return started;
}

void install_local_plugin_package(const fsys::path& zip) {
  const bool started = base::spawn_detached("plugin-install", [zip] {
    const auto installed = install_plugin_package(zip, plugin_folder_services());
    if (installed) {
      post_plugin_install_result(*installed);
    } else {
      post_plugin_install_result(installed.error());
    }
  });
  // Without a thread nothing was touched; the user may try again.
  if (!started) post_plugin_install_result(PackageError::ExtractionFailed);
}

}  // namespace quorin::plugins
