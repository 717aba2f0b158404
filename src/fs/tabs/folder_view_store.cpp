/*
 * Turns a location into a key and passes view lookups and stores on under it, provided that the
 * ownership setting and the key both allow it.
 */
#include "fs/tabs/folder_view_store.h"

#include <algorithm>
#include <cstdint>

#include "base/clock.h"
#include "fs/locations/location.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {

namespace {

constexpr std::uint8_t kViewsBelongToFolder = 3;

}  // namespace

std::optional<std::string> folder_view_key(std::string_view location) {
  if (location.empty()) return std::string("@ThisPC");
  // Trash and tag locations get their keys before the \x01 test below, which would turn down any
  // that holds that byte; tag 5 gives "@Tag:5".
  if (is_trash_location(location)) return std::string("@Trash");
  if (const auto tag = parse_tag_location(location)) return "@Tag:" + std::to_string(*tag);
  if (location.find('\x01') != std::string_view::npos) return std::nullopt;
  return std::string(location);
}

std::optional<FolderView> lookup_folder_view(std::string_view location) {
  if (store::view_ownership() != kViewsBelongToFolder) return std::nullopt;
  const auto key = folder_view_key(location);
  if (!key) return std::nullopt;
  return store::lookup_folder_view_by_key(*key);
}

void store_folder_view(std::string_view location, const FolderView& view) {
  if (store::view_ownership() != kViewsBelongToFolder) return;
  const auto key = folder_view_key(location);
  if (!key) return;
  // A clock set before 1970 gives negative seconds, which the cast would turn into a huge stamp;
  // they become 0 instead.
  const auto stamp = static_cast<std::uint64_t>(std::max<std::int64_t>(base::system_clock().unix_seconds(), 0));
  store::store_folder_view_by_key(*key, view, stamp);
}

}  // namespace quorin::fs
