/*
 * Turns a device location into sorted entries. The location is split into a device id and an inner
 * path, the device list gives the local folder for the id, and the items come from the folder
 * table or, on a miss, from a fresh read that is then stored. The rest keeps that shared list and
 * table in step as mounts change or a folder is refreshed, and gives one revision number over
 * both.
 */
#include "fs/devices/device_listing.h"

#include <string>

#include "base/utf8.h"
#include "fs/locations/location.h"
#include "fs/rows/entry_order.h"

namespace quorin::fs {
namespace {

// No system call failed here, so there is no system error to pass on.
IoError not_found() { return IoError{.kind = IoErrorKind::NotFound, .os_error = std::nullopt}; }

// An inner path names a folder below the device only when each of its
// parts is a name: "..", "." or an empty part would read somewhere else.
bool is_plain_inner_path(std::string_view inner) {
  // The empty path is the device's own top folder.
  if (inner.empty()) return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = inner.find('/', start);
    const std::string_view part = inner.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A slash at the end counts as an empty part: "DCIM/" gives "DCIM", then "", and is refused.
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::string joined(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // The slash goes only between two non-empty parts: "" and "DCIM" give "DCIM", "DCIM" and "" give
  // "DCIM", "DCIM" and "a.jpg" give "DCIM/a.jpg".
  if (!path.empty() && !name.empty()) path += '/';
  path += name;
  return path;
}

DirEntry entry_of(const DeviceItem& item, const DeviceParts& at, std::string_view local_folder,
                  const ListingServices& services) {
  DirEntry entry;
  // Only the shown name is made valid UTF-8. The paths below are built from the raw name, since a
  // repaired one might match no file on the device.
  entry.name = base::utf8_lossy(item.name);
  entry.is_folder = item.is_folder;
  entry.path = item.is_folder ? device_location(at.device_id, joined(at.inner, item.name))
                              : joined(local_folder, item.name);
  entry.kind_text = services.kind_text(entry.is_folder ? entry.path : item.name, entry.is_folder);
  // A time before 1970 is left out, as if the device had told none.
  if (item.modified && *item.modified >= 0) entry.modified = FileTime{.seconds = *item.modified, .nanoseconds = 0};
  entry.size = item.size;
  entry.count_state = kNothingToCount;
  return entry;
}

}  // namespace

DeviceSources process_device_sources() {
  return DeviceSources{.devices = portable_device_list(), .folders = device_folder_table()};
}

std::expected<std::vector<DirEntry>, IoError> list_device_location(std::string_view location,
                                                                   const DeviceSources& sources,
                                                                   const ListingServices& services) {
  const std::optional<DeviceParts> at = parse_device_location(location);
  // Checked before the path is joined to the local folder, so that ".." cannot lead out of the
  // device.
  if (!at || !is_plain_inner_path(at->inner)) return std::unexpected(not_found());
  const std::optional<std::string> root = sources.devices.folder_of(at->device_id);
  if (!root) return std::unexpected(not_found());
  const std::string local_folder = joined(*root, at->inner);
  // The device was looked up first, so one that is no longer connected gives NotFound even if its
  // folders are still in the table.
  std::optional<std::vector<DeviceItem>> items = sources.folders.find(at->device_id, at->inner);
  if (!items) {
    auto read = read_device_items(local_folder);
    if (!read) return std::unexpected(read.error());
    // Reached only after a complete read, so a failed one leaves nothing behind and the next
    // listing tries again. The table gets a copy because the items are moved out on the next line.
    sources.folders.store(at->device_id, at->inner, *read);
    items = std::move(*read);
  }
  std::vector<DirEntry> entries;
  entries.reserve(items->size());
  for (const DeviceItem& item : *items) entries.push_back(entry_of(item, *at, local_folder, services));
  sort_folders_first(entries, services);
  return entries;
}

std::expected<std::vector<DirEntry>, IoError> list_device_location(std::string_view location,
                                                                   const ListingServices& services) {
  return list_device_location(location, process_device_sources(), services);
}

bool take_desktop_mounts(std::span<const platform::DesktopMount> mounts) {
  // The list must be replaced first: portable_devices() below reads it back to tell which folders
  // to keep. Unchanged mounts leave the table alone.
  if (!portable_device_list().replace(device_mounts_of(mounts))) return false;
  device_folder_table().keep_devices(portable_devices());
  return true;
}

std::uint64_t portable_devices_revision() {
  // Both counters only grow, so their sum moves whenever either does.
  return portable_device_list().revision() + device_folder_table().revision();
}

bool device_folder_known(std::string_view location) {
  const std::optional<DeviceParts> at = parse_device_location(location);
  return at && device_folder_table().knows(at->device_id, at->inner);
}

void forget_device_folder(std::string_view location) {
  // A location that does not parse as a device's is ignored, and the revision stays as it is.
  if (const std::optional<DeviceParts> at = parse_device_location(location)) {
    device_folder_table().forget(at->device_id, at->inner);
  }
}

}  // namespace quorin::fs
