/*
 * Decides from a path's text, the home folder and the mount table whether the path is on network
 * storage. The question starts in is_network_path and passes through volume_key, which divides
 * paths in two: those with a key are answered from a process-wide table guarded by a mutex, the
 * rest by the longest matching mount point. Prefixes are compared by whole components throughout.
 */
#include "fs/locations/volume_kind.h"

#include <array>
#include <map>
#include <mutex>

#include "base/text.h"
#include "base/utf8.h"
#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"

namespace quorin::fs {

namespace {

bool is_slash(char c) { return c == '\\' || c == '/'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Splits at either kind of slash and lower-cases the first two parts, so "Srv/Data\x" and
// "srv\data" share the key "\\srv\data". Text without a slash has only one part and gives none.
std::optional<std::string> unc_key(std::string_view after_slashes) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= after_slashes.size(); ++i) {
    if (i == after_slashes.size() || is_slash(after_slashes[i])) {
      parts.push_back(after_slashes.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() < 2) return std::nullopt;
  return "\\\\" + base::ascii_lower(parts[0]) + "\\" + base::ascii_lower(parts[1]);
}

// `prefix` names `path` or one of its ancestors, component by component.
bool is_component_prefix(std::string_view prefix, std::string_view path) {
  while (prefix.size() > 1 && prefix.ends_with('/')) prefix.remove_suffix(1);
  // The root needs its own case: the boundary test below would look for a slash at index 1, where
  // "/home" has an "h".
  if (prefix == "/") return path.starts_with('/');
  if (!path.starts_with(prefix)) return false;
  // The match must end where a component ends: "/mnt/a" holds "/mnt/a/b" but not "/mnt/ab".
  return path.size() == prefix.size() || path[prefix.size()] == '/';
}

// A lone "/" is kept, so the root never becomes empty. The result is a view into the caller's
// text.
std::string_view without_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  return path;
}

struct VolumeKindTable {
  std::mutex mutex;
  std::map<std::string, VolumeKind, std::less<>> kinds;
};

VolumeKindTable& volume_kind_table() {
  static VolumeKindTable table;
  return table;
}

}  // namespace

std::optional<std::string> volume_key(std::string_view path) {
  // Without a mark, find gives npos and substr keeps the whole path.
  std::string_view text = path.substr(0, path.find(kVirtualMark));
  if (!base::is_valid_utf8(text)) return std::nullopt;
  // Has to come before the plain "\\" test, which this prefix would also pass. "\\?\c:\x" loses
  // four characters here, falls through to the drive-letter test and gives "C:".
  if (text.starts_with("\\\\?\\")) {
    text.remove_prefix(4);
    if (text.starts_with("UNC\\")) return unc_key(text.substr(4));
    if (text.size() > 6 && base::ascii_lower(text.substr(0, 7)) == "volume{") {
      std::size_t end = 0;
      while (end < text.size() && !is_slash(text[end])) ++end;
      // The key stops before the first slash, so paths anywhere on the volume share it.
      return "\\\\?\\" + base::ascii_lower(text.substr(0, end));
    }
  }
  if (text.starts_with("\\\\")) return unc_key(text.substr(2));
  if (text.size() >= 2 && is_ascii_letter(text[0]) && text[1] == ':') {
    return base::ascii_upper(text.substr(0, 1)) + ":";
  }
  return std::nullopt;
}

bool is_network_fs_type(std::string_view fs_type) {
  static constexpr std::array<std::string_view, 22> kNetwork = {
      "nfs",        "nfs4",           "cifs",           "smb3",        "smbfs",      "ncpfs",
      "sshfs",      "fuse.sshfs",     "9p",             "afs",         "ceph",       "fuse.ceph",
      "glusterfs",  "fuse.glusterfs", "davfs",          "fuse.davfs2", "fuse.rclone", "fuse.s3fs",
      "lustre",     "fuse.gvfsd-fuse", "fuse.curlftpfs", "coda"};
  for (std::string_view t : kNetwork) {
    if (fs_type == t) return true;
  }
  return false;
}

// The result points into `mounts` and must not outlive it. For "/mnt/nas/x", "/" matches with
// length 1 and "/mnt/nas" with length 8, so the second wins in whichever order they stand.
const platform::MountEntry* mount_of(std::string_view path, std::span<const platform::MountEntry> mounts) {
  if (!path.starts_with('/')) return nullptr;
  const platform::MountEntry* best = nullptr;
  std::size_t best_length = 0;
  for (const auto& mount : mounts) {
    const std::string_view point = without_trailing_slashes(mount.mount_point);
    // Later mounts over the same point hide earlier ones, so ">=".
    if (is_component_prefix(point, path) && (best == nullptr || point.size() >= best_length)) {
      best = &mount;
      best_length = point.size();
    }
  }
  return best;
}

VolumeKind volume_kind_in(std::string_view path, std::span<const platform::MountEntry> mounts) {
  const platform::MountEntry* mount = mount_of(path, mounts);
  if (mount != nullptr && is_network_fs_type(mount->fs_type)) return VolumeKind::Network;
  return VolumeKind::Undetermined;
}

VolumeKind volume_kind_cached(std::string_view path) {
  const auto key = volume_key(path);
  if (!key) {
    const auto mounts = platform::current_mount_table();
    return mounts ? volume_kind_in(path, *mounts) : VolumeKind::Undetermined;
  }
  auto& table = volume_kind_table();
  {
    std::lock_guard lock(table.mutex);
    if (const auto it = table.kinds.find(*key); it != table.kinds.end()) return it->second;
  }
  std::lock_guard lock(table.mutex);
  // The lock was released after the search, so another thread may have added the key since.
  // try_emplace then leaves that entry alone and returns its value.
  return table.kinds.try_emplace(*key, VolumeKind::Undetermined).first->second;
}

bool is_below_any_root(std::string_view path, std::span<const std::string> roots) {
  for (const auto& root : roots) {
    const std::string_view r = without_trailing_slashes(root);
    // The second test leaves out the root itself, with or without trailing slashes.
    if (is_component_prefix(r, path) && without_trailing_slashes(path) != r) return true;
  }
  return false;
}

const std::vector<std::string>& cloud_storage_roots() {
  // Filled on the first call; a home folder that changes later is not noticed.
  static const std::vector<std::string> roots = [] {
    std::vector<std::string> out;
    if (const auto home = home_dir(); home && !home->empty()) {
      const std::string library = std::string(without_trailing_slashes(*home)) + "/Library/";
      out.push_back(library + "CloudStorage");
      out.push_back(library + "Mobile Documents");
    }
    return out;
  }();
  return roots;
}

bool is_cloud_storage_path(std::string_view path) { return is_below_any_root(path, cloud_storage_roots()); }

bool is_network_path(std::string_view path) {
  // Evaluated left to right, so the mount table is consulted only when the earlier tests have not
  // settled the answer.
  return is_real_location(path) &&
         (is_unc_path(path) || is_cloud_storage_path(path) || volume_kind_cached(path) == VolumeKind::Network);
}

}  // namespace quorin::fs
