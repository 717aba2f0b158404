#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/mounts.h"

namespace quorin::fs {

// The storage kind of the volume that holds a path. Folder statistics pick
// their pools by it and the folder tree treats 2 and 3 as slow.
enum class VolumeKind : std::uint8_t {
  FastLocal = 0,
  SlowLocal = 1,
  SlowerLocal = 2,
  Network = 3,
  Undetermined = 4,
};

// The key of the volume a drive-letter ("C:"), UNC ("\\server\share") or
// volume-identifier path is on; none for every other path.
std::optional<std::string> volume_key(std::string_view path);

// A file-system type that lives on another machine (NFS, SMB, sshfs, 9p,
// AFS, Ceph, GlusterFS, WebDAV and the like): reaching it can hang for as
// long as the network does.
bool is_network_fs_type(std::string_view fs_type);

// The mount holding an absolute path: the one whose mount point is the
// path's longest leading run of components (the latest of equals). None for
// a relative path or an empty table.
const platform::MountEntry* mount_of(std::string_view path, std::span<const platform::MountEntry> mounts);

// The kind of the volume holding an absolute path, by the mount whose mount
// point is the path's longest leading run of components: Network for a
// network file system, else Undetermined (nothing here measures a local
// disk). Purely textual: the path itself is never touched, so a hung mount
// cannot block the caller.
VolumeKind volume_kind_in(std::string_view path, std::span<const platform::MountEntry> mounts);

// The kind for a path: keyed paths go through the process-wide table (where
// every key stays Undetermined); other paths are looked up in the current
// mount table.
VolumeKind volume_kind_cached(std::string_view path);

// The path lies strictly below one of the roots (compared by components).
bool is_below_any_root(std::string_view path, std::span<const std::string> roots);

// home/Library/CloudStorage and home/Library/Mobile Documents, computed once
// (none without a home folder).
const std::vector<std::string>& cloud_storage_roots();
bool is_cloud_storage_path(std::string_view path);

// A real location that must be listed off the UI thread: a UNC path, a path
// on a network volume, or a path below a cloud-storage root.
bool is_network_path(std::string_view path);

}  // namespace quorin::fs
