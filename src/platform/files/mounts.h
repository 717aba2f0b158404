#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorin::platform {

// One line of the kernel's mount table (/proc/self/mountinfo), with the
// octal escapes of its path fields (\040 for a space and so on) decoded.
struct MountEntry {
  std::string root;         // the folder of the mounted file system shown here ("/" unless a bind mount)
  std::string mount_point;  // where it is mounted
  std::string fs_type;      // "ext4", "nfs4", "fuse.sshfs", ...
  std::string source;       // "/dev/sda1", "server:/export", ...
  std::string device;       // the kernel's "major:minor" of the mounted device
  bool operator==(const MountEntry&) const = default;
};

// Parses mountinfo text; lines that do not have the expected fields are
// skipped. Entries keep the order of the text (the order of mounting).
std::vector<MountEntry> parse_mountinfo(std::string_view text);

// The mount table of this process's mount namespace.
std::expected<std::vector<MountEntry>, std::error_code> read_mount_table();

// The same, read again only when the kernel reports that something was
// mounted or unmounted since the last read; callers on every frame share
// one parsed table. Null when the table cannot be read.
std::shared_ptr<const std::vector<MountEntry>> current_mount_table();

}  // namespace quorin::platform
