/*
 * Keeps one process-wide list of copied or cut paths behind a shared mutex: setting and clearing
 * take it exclusively, the readers share it. A read hands out a copy, so a paste works on its own
 * list even if the clipboard is replaced meanwhile.
 */
#include "app/actions/file_clipboard.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <shared_mutex>

#include "ops/record_activity.h"

namespace quorin::app {
namespace {

struct FileClipboard {
  std::shared_mutex mutex;
  std::optional<FileClipboardContent> content;
};

FileClipboard& clipboard() {
  // Built on first use; the language makes this initialisation thread-safe.
  static FileClipboard instance;
  return instance;
}

// The path's components as a path compares them: repeated separators, "."
// parts and a trailing separator make no difference.
std::vector<std::string> components_of(std::string_view path) {
  std::vector<std::string> parts;
  for (const auto& part : std::filesystem::path(path)) {
    const std::string text = part.string();
    // A trailing separator yields an empty last part, so "/a/./b/" and "/a/b" both give "/", "a",
    // "b". A ".." part is kept and links are not resolved.
    if (text.empty() || text == ".") continue;
    parts.push_back(text);
  }
  return parts;
}

}  // namespace

void set_file_clipboard(std::vector<std::string> paths, bool cut) {
  if (paths.empty()) return;
  ops::ActivityPayload payload;
  for (const std::string& p : paths) {
    // The entry names at most kActivityMaxNames paths, while count still carries the full number.
    if (payload.names.size() == store::kActivityMaxNames) break;
    payload.names.push_back(p);
  }
  payload.folder = std::filesystem::path(paths.front()).parent_path().string();
  // Read before paths is moved into the clipboard.
  const std::uint64_t count = paths.size();
  {
    FileClipboard& c = clipboard();
    // The inner scope releases the lock before the activity is recorded, so that call does not
    // hold up readers.
    std::unique_lock lock(c.mutex);
    c.content = FileClipboardContent{.paths = std::move(paths), .cut = cut};
  }
  ops::record_activity(cut ? store::ActivityKind::cut : store::ActivityKind::copy, count, 0, std::move(payload));
}

std::optional<FileClipboardContent> read_file_clipboard() {
  FileClipboard& c = clipboard();
  std::shared_lock lock(c.mutex);
  return c.content;
}

void clear_file_clipboard() {
  FileClipboard& c = clipboard();
  std::unique_lock lock(c.mutex);
  c.content.reset();
}

bool file_clipboard_is_cut() {
  FileClipboard& c = clipboard();
  std::shared_lock lock(c.mutex);
  return c.content && c.content->cut;
}

bool file_clipboard_cut_contains(std::string_view path) {
  // The wanted path is split once, before locking; the stored paths are split anew on each call.
  const std::vector<std::string> wanted = components_of(path);
  FileClipboard& c = clipboard();
  std::shared_lock lock(c.mutex);
  if (!c.content || !c.content->cut) return false;
  return std::any_of(c.content->paths.begin(), c.content->paths.end(),
                     [&](const std::string& p) { return components_of(p) == wanted; });
}

}  // namespace quorin::app
