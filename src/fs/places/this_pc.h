#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fs/devices/portable_devices.h"
#include "fs/listing/dir_entry.h"
#include "fs/listing/folder_listing.h"
#include "fs/listing/listing_services.h"
#include "platform/files/mounts.h"

namespace quorin::fs {

// What kind of drive a volume is, and the text it shows under.
enum DriveClass : std::uint8_t {
  kLocalFixedDrive = 0,
  kLocalRemovableDrive = 1,
  kNetworkDrive = 2,
  kUnmountedDrive = 3,  // a root missing from the mount table
};

struct MountInfo {
  std::string fs_label;
  std::uint8_t drive_class = kUnmountedDrive;
  bool operator==(const MountInfo&) const = default;
};

// The label a file-system type shows: "FAT" for vfat, "exFAT" for exfat,
// else the type upper-cased.
std::string fs_label_of(std::string_view fs_type);

// Whether the block device "major:minor" is removable; a partition asks the
// disk it is on.
using RemovableProbe = std::function<bool(std::string_view device)>;
bool is_removable_block_device(std::string_view device);

// The mount table by mount point; a later mount over the same point hides
// the earlier one, so it replaces it.
std::map<std::string, MountInfo, std::less<>> mount_info_table(std::span<const platform::MountEntry> mounts,
                                                               const RemovableProbe& removable);

// What This PC is listed from.
struct ThisPcSources {
  std::vector<std::string> roots;
  std::vector<platform::MountEntry> mounts;
  RemovableProbe removable;
  std::vector<PortableDevice> devices;
};

// One folder entry per volume root the user did not hide, sorted, with its
// label, drive text and the space figures measured so far (0 until then);
// then one per portable device the user did not hide, sorted, at the
// device's root. `extra` receives the count and first names of the hidden
// roots, volumes first.
std::vector<DirEntry> list_this_pc(const ThisPcSources& sources, ListingExtra* extra,
                                   const ListingServices& services);
// The same from this system's volumes.
std::vector<DirEntry> list_this_pc(ListingExtra* extra, const ListingServices& services);

}  // namespace quorin::fs
