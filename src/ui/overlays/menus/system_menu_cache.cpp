/*
 * Keeps one item list per menu kind in a single process-wide map. All access goes through
 * system_menu_cache() and holds its mutex, and lists are handed over by value, so no caller keeps
 * a reference into the map.
 */
#include "ui/overlays/menus/system_menu_cache.h"

#include <map>
#include <mutex>
#include <utility>

namespace quorin::ui {

namespace {

struct SystemMenuCache {
  std::mutex mutex;
  std::map<store::MenuKind, SystemItemList> items;
};

SystemMenuCache& system_menu_cache() {
  // Allocated once and never deleted, so a thread still running during program exit does not find
  // a destroyed mutex or map.
  static auto* cache = new SystemMenuCache;
  return *cache;
}

}  // namespace

void remember_system_menu_items(store::MenuKind kind, SystemItemList items) {
  SystemMenuCache& c = system_menu_cache();
  const std::lock_guard lock(c.mutex);
  c.items[kind] = std::move(items);
}

std::optional<SystemItemList> remembered_system_menu_items(store::MenuKind kind) {
  SystemMenuCache& c = system_menu_cache();
  const std::lock_guard lock(c.mutex);
  const auto it = c.items.find(kind);
  if (it == c.items.end()) return std::nullopt;
  return it->second;
}

void clear_system_menu_cache() {
  SystemMenuCache& c = system_menu_cache();
  const std::lock_guard lock(c.mutex);
  c.items.clear();
}

}  // namespace quorin::ui
