/*
 * Filters the mount table down to the volumes a user keeps files on, and tells whether a path is
 * one of their roots. list_volume_roots remembers the last table and its result under a mutex, and
 * the checks that take only a path rely on it. The overloads with a `roots` argument work on the
 * caller's list and leave that shared state alone.
 */
#include "fs/locations/volume_roots.h"

#include <mutex>

#include <algorithm>
#include <array>

#include "fs/locations/location.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "store/settings/setting_path.h"

namespace quorin::fs {
namespace {

// File systems that live in the kernel or in memory, and loop-mounted
// application images: none of them is storage the user keeps files on.
constexpr std::array<std::string_view, 28> kPseudoTypes = {
    "autofs",  "binfmt_misc", "bpf",       "cgroup",  "cgroup2",   "configfs", "debugfs",
    "devpts",  "devtmpfs",    "efivarfs",  "fusectl", "hugetlbfs", "mqueue",   "nfsd",
    "nsfs",    "overlay",     "proc",      "pstore",  "ramfs",     "rpc_pipefs", "securityfs",
    "selinuxfs", "squashfs",  "sysfs",     "tmpfs",   "tracefs",   "fuse.gvfsd-fuse", "fuse.portal",
};

bool is_pseudo_type(std::string_view type) {
  return std::find(kPseudoTypes.begin(), kPseudoTypes.end(), type) != kPseudoTypes.end();
}

// The slash test keeps "/device" from counting as inside "/dev".
bool lies_in_folder(std::string_view path, std::string_view folder) {
  return path == folder || (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

bool is_system_mount_point(std::string_view mount_point) {
  for (std::string_view folder : {"/proc", "/sys", "/dev"}) {
    if (lies_in_folder(mount_point, folder)) return true;
  }
  // "/run/user/1000" is a system mount, "/run/media/usb" is not.
  return lies_in_folder(mount_point, "/run") && !lies_in_folder(mount_point, "/run/media");
}

}  // namespace

std::vector<std::string> volume_roots_from(const std::vector<platform::MountEntry>& mounts) {
  std::vector<std::string> roots{"/"};
  for (const auto& m : mounts) {
    // A mount whose own root is not "/" shows only a part of its file system, as a bind mount
    // does.
    if (m.root != "/" || !m.mount_point.starts_with('/') || is_pseudo_type(m.fs_type) ||
        is_system_mount_point(m.mount_point)) {
      continue;
    }
    // The search also drops a second mount over the same point, and "/" itself, which already
    // heads the list.
    if (std::find(roots.begin(), roots.end(), m.mount_point) == roots.end()) roots.push_back(m.mount_point);
  }
  return roots;
}

std::vector<std::string> list_volume_roots() {
  const auto mounts = platform::current_mount_table();
  if (!mounts) return {"/"};
  // Painters ask on every frame: the roots are worked out again only when
  // the mount table itself changed.
  static std::mutex mutex;
  // Tables are compared by pointer, not by content. Keeping the old one alive here means a new
  // table cannot reuse its address and pass for unchanged.
  static std::shared_ptr<const std::vector<platform::MountEntry>> seen;
  static std::vector<std::string> roots;
  std::lock_guard lock(mutex);
  if (mounts != seen) {
    roots = volume_roots_from(*mounts);
    seen = mounts;
  }
  // Returned as a copy, because another thread may replace `roots` once the lock is released.
  return roots;
}

std::string volume_display_name(std::string_view root) {
  if (root == "/") return std::string(i18n::tr(i18n::TextId::header_filesystem));
  return file_name_of(root);
}

bool is_volume_root(std::string_view path, const std::vector<std::string>& roots) {
  return std::find(roots.begin(), roots.end(), path) != roots.end();
}

// "/" is answered without reading the mount table.
bool is_volume_root(std::string_view path) { return path == "/" || is_volume_root(path, list_volume_roots()); }

bool is_volume_or_device_root(std::string_view path, const std::vector<std::string>& roots) {
  if (is_device_root_location(path)) return true;
  const std::string normalized = store::normalize_setting_path(path);
  // Stops here so that an empty result cannot equal a root that also normalizes to nothing.
  if (normalized.empty()) return false;
  return std::any_of(roots.begin(), roots.end(),
                     [&](const std::string& root) { return store::normalize_setting_path(root) == normalized; });
}

bool is_volume_or_device_root(std::string_view path) {
  return is_device_root_location(path) || is_volume_or_device_root(path, list_volume_roots());
}

}  // namespace quorin::fs
