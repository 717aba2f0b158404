/*
 * Chooses between the program's own clipboard and the files on the desktop pasteboard, carrying
 * the cut mark over when their paths match.
 */
#include "file_clipboard/paste_choice.h"

#include <algorithm>
#include <unordered_set>

namespace quorin::file_clipboard {

std::optional<FileClipboardContent> paste_choice(const std::optional<FileClipboardContent>& own,
                                                 std::vector<std::string> pasteboard_paths) {
  if (pasteboard_paths.empty()) return own;
  bool cut = false;
  if (own && own->cut && own->paths.size() == pasteboard_paths.size()) {
    // A set makes order irrelevant: cut paths a, b still match pasteboard paths b, a.
    const std::unordered_set<std::string> cut_paths(own->paths.begin(), own->paths.end());
    cut = std::ranges::all_of(pasteboard_paths, [&](const std::string& p) { return cut_paths.contains(p); });
  }
  return FileClipboardContent{.paths = std::move(pasteboard_paths), .cut = cut};
}

}  // namespace quorin::file_clipboard
