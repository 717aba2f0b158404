/*
 * Keeps a per-tab list of folders with the cursor path last held in each, written before a
 * location change and read back after it.
 */
#include "fs/tabs/cursor_memory.h"

#include <algorithm>

#include "fs/tabs/cursor_reveal.h"

namespace quorin::fs {

void remember_cursor(FileTab& tab) {
  // Dropping the old pair first keeps one per folder and lets a revisited folder go to the back,
  // away from the trimming below.
  std::erase_if(tab.cursor_memory, [&](const auto& pair) { return pair.first == tab.location; });
  if (tab.cursor) tab.cursor_memory.emplace_back(tab.location, *tab.cursor);
  if (tab.cursor_memory.size() > kCursorMemoryLimit) {
    const auto excess = static_cast<std::ptrdiff_t>(tab.cursor_memory.size() - kCursorMemoryLimit);
    tab.cursor_memory.erase(tab.cursor_memory.begin(), tab.cursor_memory.begin() + excess);
  }
}

void restore_remembered_cursor(FileTab& tab) {
  const auto found = std::find_if(tab.cursor_memory.begin(), tab.cursor_memory.end(),
                                  [&](const auto& pair) { return pair.first == tab.location; });
  if (found == tab.cursor_memory.end()) return;
  const std::string path = found->second;
  set_cursor_to_path(tab, path);
}

}  // namespace quorin::fs
