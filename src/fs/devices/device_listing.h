#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "fs/devices/device_folders.h"
#include "fs/devices/portable_devices.h"
#include "fs/listing/dir_entry.h"
#include "fs/listing/listing_services.h"
#include "fs/locations/io_error.h"
#include "platform/files/desktop_mounts.h"

namespace quorin::fs {

// Where device folders are listed from.
struct DeviceSources {
  const PortableDeviceList& devices;
  DeviceFolderTable& folders;
};
// The process-wide list and table.
DeviceSources process_device_sources();

// The entries of a folder on a device, sorted as any folder: its folders
// named by their device locations, its files by their paths in the
// device's local folder, so that opening, previewing or copying one reads
// it as any file. A folder read once comes from the table until it is
// forgotten. Errors: NotFound for a device that is not connected or an
// inner path that names no folder below the device, else the system's
// reason the folder could not be read.
std::expected<std::vector<DirEntry>, IoError> list_device_location(std::string_view location,
                                                                   const DeviceSources& sources,
                                                                   const ListingServices& services);
std::expected<std::vector<DirEntry>, IoError> list_device_location(std::string_view location,
                                                                   const ListingServices& services);

// The desktop's mounts as they are now: the process-wide list takes the
// devices among them, and a device that went away takes the folders read
// from it along. True when the devices changed.
bool take_desktop_mounts(std::span<const platform::DesktopMount> mounts);

// Moves whenever a device comes or goes or a device folder is forgotten:
// the tabs on This PC and on devices are listed again.
std::uint64_t portable_devices_revision();

// Whether the device folder of that location was read (and kept).
bool device_folder_known(std::string_view location);
// A refresh: the device folder of that location is read again when next
// listed.
void forget_device_folder(std::string_view location);

}  // namespace quorin::fs
