/*
 * Builds the listing of volumes and portable devices. The overload without sources gathers the
 * roots, mount table, removable probe and devices from the system and passes them to the one that
 * takes them as an argument. That one joins each root with its mount by exact path, counts hidden
 * roots instead of listing them, and appends the devices behind the volumes.
 */
#include "fs/places/this_pc.h"

#include "base/text.h"
#include "fs/devices/portable_devices.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"
#include "fs/locations/volume_roots.h"
#include "fs/locations/volume_usage.h"
#include "fs/rows/entry_order.h"
#include "fs/volumes/volume_device.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "store/config/path_lists.h"

namespace quorin::fs {
namespace {

using i18n::TextId;

std::string drive_text(std::uint8_t drive_class) {
  switch (drive_class) {
    case kLocalRemovableDrive: return std::string(i18n::tr(TextId::file_type_drive_removable));
    case kNetworkDrive: return std::string(i18n::tr(TextId::file_type_drive_network));
    default: return std::string(i18n::tr(TextId::file_type_drive));
  }
}

// A root the user hid from Storage counts in the listing's extra record,
// under the name it shows.
void count_hidden(ListingExtra* extra, std::string name) {
  // A null record means the caller does not want the figures. The count goes on after
  // kMaxHiddenNames is reached while the names stop, so hidden_count can exceed the number of
  // names.
  if (extra == nullptr) return;
  ++extra->hidden_count;
  if (extra->hidden_names.size() < ListingExtra::kMaxHiddenNames) extra->hidden_names.push_back(std::move(name));
}

}  // namespace

std::string fs_label_of(std::string_view fs_type) {
  if (fs_type == "vfat") return "FAT";
  if (fs_type == "exfat") return "exFAT";
  return base::ascii_upper(fs_type);
}

bool is_removable_block_device(std::string_view device) { return block_device_is_removable(device); }

std::map<std::string, MountInfo, std::less<>> mount_info_table(std::span<const platform::MountEntry> mounts,
                                                               const RemovableProbe& removable) {
  std::map<std::string, MountInfo, std::less<>> table;
  for (const auto& mount : mounts) {
    // Skipping an incomplete entry also keeps it from replacing a usable one recorded earlier for
    // the same mount point.
    if (mount.mount_point.empty() || mount.fs_type.empty()) continue;
    std::uint8_t drive_class = kLocalFixedDrive;
    // The network test comes first, so the removable probe is not asked about network mounts. With
    // an empty probe, the remaining mounts count as fixed drives.
    if (is_network_fs_type(mount.fs_type)) {
      drive_class = kNetworkDrive;
    } else if (removable && removable(mount.device)) {
      drive_class = kLocalRemovableDrive;
    }
    table.insert_or_assign(mount.mount_point, MountInfo{.fs_label = fs_label_of(mount.fs_type), .drive_class = drive_class});
  }
  return table;
}

std::vector<DirEntry> list_this_pc(const ThisPcSources& sources, ListingExtra* extra,
                                   const ListingServices& services) {
  const auto table = mount_info_table(sources.mounts, sources.removable);
  std::vector<DirEntry> entries;
  for (const std::string& root : sources.roots) {
    if (store::hides_storage(root)) {
      count_hidden(extra, file_name_of(root));
      continue;
    }
    const auto found = table.find(root);
    // A root absent from the table gets an empty label and kUnmountedDrive, which has no case in
    // drive_text and so shows the same plain drive text as a fixed drive.
    const MountInfo info = found != table.end() ? found->second : MountInfo{};
    const auto usage = cached_volume_usage(root);
    DirEntry entry;
    entry.name = volume_display_name(root);
    entry.path = root;
    entry.kind_text = drive_text(info.drive_class);
    entry.volume = VolumeInfo{.fs_label = info.fs_label,
                              .free_bytes = usage ? usage->free_bytes : 0,
                              .total_bytes = usage ? usage->total_bytes : 0};
    entry.count_state = kNothingToCount;
    entry.is_folder = true;
    entries.push_back(std::move(entry));
  }
  sort_folders_first(entries, services);
  // Devices are collected and sorted in a list of their own: entries of both kinds are folders, so
  // one sort over all of them could mix devices in among the volumes.
  std::vector<DirEntry> devices;
  for (const PortableDevice& device : sources.devices) {
    Location root = device_location(device.id, "");
    if (store::hides_storage(root)) {
      count_hidden(extra, device.display_name);
      continue;
    }
    DirEntry entry;
    entry.name = device.display_name;
    entry.path = std::move(root);
    entry.kind_text = std::string(i18n::tr(TextId::file_type_portable_device));
    entry.count_state = kNothingToCount;
    entry.is_folder = true;
    devices.push_back(std::move(entry));
  }
  sort_folders_first(devices, services);
  entries.insert(entries.end(), std::make_move_iterator(devices.begin()), std::make_move_iterator(devices.end()));
  return entries;
}

std::vector<DirEntry> list_this_pc(ListingExtra* extra, const ListingServices& services) {
  // If no mount table is returned, the list stays empty and the roots are still shown, as
  // unmounted drives without a label.
  const auto mounts = platform::current_mount_table();
  ThisPcSources sources{.roots = list_volume_roots(),
                        .mounts = mounts ? *mounts : std::vector<platform::MountEntry>{},
                        .removable = is_removable_block_device,
                        .devices = portable_devices()};
  return list_this_pc(sources, extra, services);
}

}  // namespace quorin::fs
