/*
 * Permits the automatic size only if both checks pass, and looks at the setting first.
 */
#include "fs/stats/auto_folder_size.h"

#include "fs/locations/volume_kind.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {

bool auto_folder_size_allowed(std::string_view path) {
  return store::calc_folder_size() && !is_cloud_storage_path(path);
}

}  // namespace quorin::fs
