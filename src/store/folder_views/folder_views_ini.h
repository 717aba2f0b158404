#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/folder_views/folder_view.h"

namespace quorin::store {

inline constexpr std::string_view kFolderViewsFileName = "folder-views.ini";
// The memory never holds more folders than this after an insertion or a load.
inline constexpr std::size_t kFolderViewLimit = 512;

// One remembered folder: its view and when it last changed (seconds since
// 1970 UTC, 0 when the clock could not be read).
struct StampedFolderView {
  std::uint64_t stamp = 0;
  FolderView view;
  bool operator==(const StampedFolderView&) const = default;
};

// Folder key to its remembered view. Keys compare exactly, byte for byte.
using FolderViewMap = std::unordered_map<std::string, StampedFolderView>;

// Drops the oldest entries (smallest stamp; of equal stamps the byte-wise
// smaller key first) until at most `limit` remain.
void trim_folder_views(FolderViewMap& views, std::size_t limit = kFolderViewLimit);

// The file text: a comment line, then one "v = " line per key in byte
// order with the stamp, the fields that differ from the default view ("-"
// when none does) and the key, escaped so that it stays one line and keeps
// its outer blanks. `icon_levels` are the icons view's sizes in pixels, which
// the file keeps in place of the level's index.
std::string format_folder_views(const FolderViewMap& views, std::span<const std::uint16_t> icon_levels);

// Never fails: bad lines are skipped one by one; of two lines for one key
// the first counts; the result is trimmed to the limit.
FolderViewMap parse_folder_views(std::string_view text, std::span<const std::uint16_t> icon_levels);

}  // namespace quorin::store
