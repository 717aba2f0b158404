#include "fs/places/this_pc.h"

#include "base/text.h"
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
    if (mount.mount_point.empty() || mount.fs_type.empty()) continue;
    std::uint8_t drive_class = kLocalFixedDrive;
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
      if (extra != nullptr) {
        ++extra->hidden_count;
        if (extra->hidden_names.size() < ListingExtra::kMaxHiddenNames) extra->hidden_names.push_back(file_name_of(root));
      }
      continue;
    }
    const auto found = table.find(root);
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
  // No portable devices are known on this platform: nothing follows the
  // volumes.
  return entries;
}

std::vector<DirEntry> list_this_pc(ListingExtra* extra, const ListingServices& services) {
  const auto mounts = platform::current_mount_table();
  ThisPcSources sources{.roots = list_volume_roots(),
                        .mounts = mounts ? *mounts : std::vector<platform::MountEntry>{},
                        .removable = is_removable_block_device};
  return list_this_pc(sources, extra, services);
}

}  // namespace quorin::fs
