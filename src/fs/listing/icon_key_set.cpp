#include "fs/listing/icon_key_set.h"

#include <optional>

#include "fs/locations/volume_roots.h"

namespace quorin::fs {

std::span<const std::string> VolumeRootsOnce::get() {
  std::call_once(once_, [this] { roots_ = list_volume_roots(); });
  return roots_;
}

void add_icon_keys(std::span<const DirEntry> entries, VolumeRootsOnce& roots, IconKeySet& keys) {
  // Neighbours mostly share their key (a folder of photos): only a key
  // unlike the last one is looked up in the set.
  std::optional<IconKey> last;
  for (const DirEntry& entry : entries) {
    const IconKey key = entry.is_folder ? file_icon_key(entry_real_path(entry), true, roots.get())
                                        : file_icon_key(entry_real_path(entry), false, {});
    if (key == last) continue;
    keys.insert(key);
    last = key;
  }
}

}  // namespace quorin::fs
