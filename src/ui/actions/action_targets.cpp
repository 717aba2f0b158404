/*
 * Collects the paths a file action works on, in two passes that share one set of taken paths. With
 * rows c, a, entries a, b, c, the selection b, c and the cursor on a, the result is c, a, b.
 */
#include "ui/actions/action_targets.h"

#include <string_view>
#include <unordered_set>

namespace quorin::ui {

std::vector<std::string> action_targets(const fs::FileTab& tab) {
  std::vector<std::string> out;
  // The views point into tab.entries, which must stay unchanged while the set lives.
  std::unordered_set<std::string_view> taken;
  for (const fs::ViewRow& row : tab.rows) {
    if (row.entry >= tab.entries.size()) continue;
    const std::string& path = tab.entries[row.entry].path;
    if ((tab.selection.contains(path) || tab.cursor == path) && taken.insert(path).second) out.push_back(path);
  }
  for (const fs::DirEntry& entry : tab.entries) {
    if (tab.selection.contains(entry.path) && taken.insert(entry.path).second) out.push_back(entry.path);
  }
  if (out.empty() && tab.cursor) out.push_back(*tab.cursor);
  return out;
}

}  // namespace quorin::ui
