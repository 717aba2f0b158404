#pragma once

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/devices/portable_devices.h"
#include "fs/locations/io_error.h"

namespace quorin::fs {

// One item of a folder on a device.
struct DeviceItem {
  std::string name;                     // the file name as the device gives it
  std::optional<std::int64_t> modified; // seconds since 1970, when the device tells
  std::uint64_t size = 0;
  bool is_folder = false;
  bool operator==(const DeviceItem&) const = default;
};

// Reads the items of a device folder through its local folder. Every read
// goes over the device's cable, so what was read is kept until the user
// refreshes the folder or the device goes away.
std::expected<std::vector<DeviceItem>, IoError> read_device_items(const std::string& folder);

// The device folders read so far, by device id and inner path; read from
// any thread.
class DeviceFolderTable {
 public:
  std::optional<std::vector<DeviceItem>> find(std::string_view id, std::string_view inner) const;
  bool knows(std::string_view id, std::string_view inner) const;
  void store(std::string id, std::string inner, std::vector<DeviceItem> items);
  // Drops one folder, so that it is read again.
  void forget(std::string_view id, std::string_view inner);
  // Drops the folders of every device not among these.
  void keep_devices(std::span<const PortableDevice> devices);
  // Moves whenever a folder is dropped.
  std::uint64_t revision() const;

 private:
  mutable std::shared_mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::vector<DeviceItem>> folders_;
  std::uint64_t revision_ = 0;
};

// The process-wide table.
DeviceFolderTable& device_folder_table();

}  // namespace quorin::fs
