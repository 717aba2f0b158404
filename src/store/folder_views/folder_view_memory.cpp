/*
 * Holds the remembered folder views of the process and moves them to and from their ini file.
 * Readers take the shared lock and changes the exclusive one, which covers the map and its
 * revision together. The atomic dirty flag links changes to saving: storing and clearing set it,
 * and save_folder_views takes it back before it writes.
 */
#include "store/folder_views/folder_view_memory.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/app_data.h"
#include "store/folder_views/folder_views_ini.h"
#include "store/settings/view_levels.h"

namespace quorin::store {
namespace {

struct Memory {
  std::shared_mutex mutex;
  FolderViewMap views;
  std::uint64_t revision = 0;
  std::atomic<bool> dirty{false};
};

Memory& memory() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* instance = new Memory();
  return *instance;
}

}  // namespace

std::optional<FolderView> lookup_folder_view_by_key(std::string_view key) {
  Memory& m = memory();
  std::shared_lock lock(m.mutex);
  const auto found = m.views.find(std::string(key));
  if (found == m.views.end()) return std::nullopt;
  return found->second.view;
}

bool store_folder_view_by_key(std::string_view key, const FolderView& view, std::uint64_t stamp) {
  Memory& m = memory();
  {
    std::unique_lock lock(m.mutex);
    auto [it, fresh] = m.views.try_emplace(std::string(key), StampedFolderView{.stamp = stamp, .view = view});
    if (fresh) {
      // Trimming may erase the entry just added when its stamp is the oldest, so `it` must not be
      // used after this.
      trim_folder_views(m.views);
    } else {
      if (it->second.view == view) return false;
      it->second = StampedFolderView{.stamp = stamp, .view = view};
    }
    ++m.revision;
  }
  m.dirty.store(true, std::memory_order_release);
  return true;
}

std::size_t folder_view_count() {
  Memory& m = memory();
  std::shared_lock lock(m.mutex);
  return m.views.size();
}

std::uint64_t folder_view_revision() {
  Memory& m = memory();
  std::shared_lock lock(m.mutex);
  return m.revision;
}

bool clear_folder_views() {
  Memory& m = memory();
  {
    std::unique_lock lock(m.mutex);
    if (m.views.empty()) return false;
    m.views.clear();
    ++m.revision;
  }
  m.dirty.store(true, std::memory_order_release);
  return true;
}

void load_folder_views() {
  const std::optional<std::string> text = read_app_file_by_lines(kFolderViewsFileName);
  // Parsed before the lock is taken, so that readers wait only for the move.
  FolderViewMap loaded = parse_folder_views(text.value_or(std::string()), view_levels(ViewLevelKind::Icons));
  Memory& m = memory();
  std::unique_lock lock(m.mutex);
  m.views = std::move(loaded);
  m.revision = 0;
}

void save_folder_views() {
  Memory& m = memory();
  // Cleared before the map is read: a change that lands while the file is being written sets it
  // again and goes out with the next save. Clearing it after the write would lose that change.
  if (!m.dirty.exchange(false, std::memory_order_acq_rel)) return;
  const std::vector<std::uint16_t> icon_levels = view_levels(ViewLevelKind::Icons);
  std::string text;
  {
    // The lock covers the formatting only; writing the file does not hold up changes.
    std::shared_lock lock(m.mutex);
    text = format_folder_views(m.views, icon_levels);
  }
  const auto written = write_app_file(kFolderViewsFileName, text);
  if (!written) {
    m.dirty.store(true, std::memory_order_release);
    base::exit_log(fmt::format("save_folder_views: writing {} failed: {}", kFolderViewsFileName, written.error()));
  }
}

bool folder_views_dirty() { return memory().dirty.load(std::memory_order_acquire); }

void reset_folder_views_for_tests() {
  Memory& m = memory();
  std::unique_lock lock(m.mutex);
  m.views.clear();
  m.revision = 0;
  m.dirty.store(false);
}

}  // namespace quorin::store
