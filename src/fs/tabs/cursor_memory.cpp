#include "fs/tabs/cursor_memory.h"

#include <algorithm>

namespace quorin::fs {

void remember_cursor(FileTab& tab) {
  if (!tab.cursor) return;
  std::erase_if(tab.cursor_memory, [&](const auto& pair) { return pair.first == tab.location; });
  tab.cursor_memory.emplace_back(tab.location, *tab.cursor);
  if (tab.cursor_memory.size() > kCursorMemoryLimit) {
    tab.cursor_memory.erase(tab.cursor_memory.begin(),
                            tab.cursor_memory.begin() + static_cast<std::ptrdiff_t>(tab.cursor_memory.size() - kCursorMemoryLimit));
  }
}

void restore_remembered_cursor(FileTab& tab) {
  const auto found = std::find_if(tab.cursor_memory.rbegin(), tab.cursor_memory.rend(),
                                  [&](const auto& pair) { return pair.first == tab.location; });
  if (found == tab.cursor_memory.rend()) return;
  const std::string& path = found->second;
  const bool listed = std::any_of(tab.entries.begin(), tab.entries.end(), [&](const DirEntry& e) { return e.path == path; });
  if (!listed) return;
  tab.cursor = path;
  tab.cursor_scroll_pending = true;
}

}  // namespace quorin::fs
