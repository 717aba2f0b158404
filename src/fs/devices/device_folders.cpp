/*
 * Reads device folders through their local folders and keeps the results in a table shared by the
 * process. Reading and keeping are separate steps: read_device_items never touches the table, so
 * its caller stores what it read. Lookups share the table's lock and changes take it alone.
 */
#include "fs/devices/device_folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>

#include "fs/listing/folder_stream.h"

namespace quorin::fs {
namespace {

std::pair<std::string, std::string> key_of(std::string_view id, std::string_view inner) {
  return {std::string(id), std::string(inner)};
}

DeviceItem item_of(int folder_fd, const dirent& d) {
  DeviceItem item{.name = d.d_name, .modified = std::nullopt, .size = 0, .is_folder = false};
  struct stat st{};
  // Flags of 0 follow a link, so the item gets its target's type, size and time. When this fails,
  // the item stays in the list with size 0 and no time, and a type other than DT_DIR makes it a
  // file.
  if (::fstatat(folder_fd, d.d_name, &st, 0) != 0) {
    // The type the folder read gave is all there is.
    item.is_folder = d.d_type == DT_DIR;
    return item;
  }
  item.is_folder = S_ISDIR(st.st_mode);
  item.size = static_cast<std::uint64_t>(st.st_size);
  item.modified = st.st_mtim.tv_sec;
  return item;
}

}  // namespace

std::expected<std::vector<DeviceItem>, IoError> read_device_items(const std::string& folder) {
  auto dir = open_folder_stream(folder);
  if (!dir) return std::unexpected(dir.error());
  std::vector<DeviceItem> items;
  for (;;) {
    // A device unplugged halfway fails the read: part of a folder would
    // pass for all of it.
    const auto next = next_folder_item(dir->get());
    if (!next) return std::unexpected(next.error());
    // A null item without an error is the end of the folder, the one way out that returns items.
    if (*next == nullptr) return items;
    items.push_back(item_of(::dirfd(dir->get()), **next));
  }
}

std::optional<std::vector<DeviceItem>> DeviceFolderTable::find(std::string_view id, std::string_view inner) const {
  std::shared_lock lock(mutex_);
  const auto found = folders_.find(key_of(id, inner));
  if (found == folders_.end()) return std::nullopt;
  // Copied while the lock is held, so the caller's items outlast a later store or forget.
  return found->second;
}

bool DeviceFolderTable::knows(std::string_view id, std::string_view inner) const {
  std::shared_lock lock(mutex_);
  return folders_.contains(key_of(id, inner));
}

void DeviceFolderTable::store(std::string id, std::string inner, std::vector<DeviceItem> items) {
  std::unique_lock lock(mutex_);
  // Replaces what is there: two threads that miss the same folder may both read it, and the later
  // store wins.
  folders_.insert_or_assign({std::move(id), std::move(inner)}, std::move(items));
}

void DeviceFolderTable::forget(std::string_view id, std::string_view inner) {
  std::unique_lock lock(mutex_);
  folders_.erase(key_of(id, inner));
  // Counts up even when nothing was kept under the key.
  ++revision_;
}

void DeviceFolderTable::keep_devices(std::span<const PortableDevice> devices) {
  std::unique_lock lock(mutex_);
  // The first half of the key is the device id, so an empty span empties the table.
  std::erase_if(folders_, [&](const auto& folder) {
    return std::ranges::none_of(devices, [&](const PortableDevice& d) { return d.id == folder.first.first; });
  });
}

std::uint64_t DeviceFolderTable::revision() const {
  std::shared_lock lock(mutex_);
  return revision_;
}

DeviceFolderTable& device_folder_table() {
  // Never destroyed: a worker may still list a device while the process
  // exits.
  static auto* table = new DeviceFolderTable();
  return *table;
}

}  // namespace quorin::fs
