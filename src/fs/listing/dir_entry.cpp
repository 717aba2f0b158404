/*
 * Tells ordinary folders, which are listed and measured, from volumes, links, devices and Trash
 * items, using the entry's fields and its path's form.
 */
#include "fs/listing/dir_entry.h"

#include "fs/locations/location.h"

namespace quorin::fs {

bool is_real_folder_entry(const DirEntry& entry) {
  return entry.is_folder && !entry.volume && !entry.link_target && !is_device_location(entry.path) &&
         !is_trash_item_location(entry.path);
}

bool is_real_folder_or_volume(const DirEntry& entry) { return is_real_folder_entry(entry) || entry.volume.has_value(); }

}  // namespace quorin::fs
