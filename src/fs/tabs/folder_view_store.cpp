#include "fs/tabs/folder_view_store.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "fs/locations/location.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {

namespace {

constexpr std::uint8_t kViewsBelongToFolder = 3;

struct Memory {
  std::shared_mutex lock;
  std::unordered_map<std::string, FolderView> views;
  std::uint64_t revision = 0;
};

Memory& memory() {
  static Memory instance;
  return instance;
}

}  // namespace

std::optional<std::string> folder_view_key(std::string_view location) {
  if (location.empty()) return std::string("@ThisPC");
  if (is_trash_location(location)) return std::string("@Trash");
  if (const auto tag = parse_tag_location(location)) return "@Tag:" + std::to_string(*tag);
  if (location.find('\x01') != std::string_view::npos) return std::nullopt;
  return std::string(location);
}

std::optional<FolderView> lookup_folder_view(std::string_view location) {
  if (store::view_ownership() != kViewsBelongToFolder) return std::nullopt;
  const auto key = folder_view_key(location);
  if (!key) return std::nullopt;
  Memory& m = memory();
  std::shared_lock guard(m.lock);
  const auto found = m.views.find(*key);
  if (found == m.views.end()) return std::nullopt;
  return found->second;
}

void store_folder_view(std::string_view location, const FolderView& view) {
  if (store::view_ownership() != kViewsBelongToFolder) return;
  auto key = folder_view_key(location);
  if (!key) return;
  Memory& m = memory();
  std::unique_lock guard(m.lock);
  auto [it, fresh] = m.views.try_emplace(std::move(*key), view);
  if (!fresh) {
    if (it->second == view) return;
    it->second = view;
  }
  m.revision += 1;
}

std::size_t folder_view_count() {
  Memory& m = memory();
  std::shared_lock guard(m.lock);
  return m.views.size();
}

std::uint64_t folder_view_revision() {
  Memory& m = memory();
  std::shared_lock guard(m.lock);
  return m.revision;
}

void clear_folder_views() {
  Memory& m = memory();
  std::unique_lock guard(m.lock);
  if (m.views.empty()) return;
  m.views.clear();
  m.revision += 1;
}

}  // namespace quorin::fs
