/*
 * Keeps the copied or cut paths in one process-wide record and mirrors them to the desktop
 * pasteboard. Copy and cut write the pasteboard first, then the record, then the activity entry; a
 * paste reads both sources and lets paste_choice decide between them. The record has its own
 * reader-writer mutex, while pasteboard access goes through pasteboard_lock. The two locks are
 * taken one after the other, never nested, so they cannot deadlock against each other here.
 */
#include "file_clipboard/file_clipboard.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <shared_mutex>

#include "file_clipboard/file_url.h"
#include "file_clipboard/paste_choice.h"
#include "file_clipboard/pasteboard_lock.h"
#include "base/log.h"
#include "ops/jobs/record_activity.h"
#include "platform/process/pty_process.h"
#include "platform/transfer/pasteboard.h"

namespace quorin::file_clipboard {
namespace {

// An empty optional means that nothing is held. Since an empty list never replaces the content, a
// present value has at least one path.
struct FileClipboard {
  std::shared_mutex mutex;
  std::optional<FileClipboardContent> content;
};

// Never destroyed: menu workers may still read the clipboard while the
// process exits.
FileClipboard& clipboard() {
  static auto* instance = new FileClipboard();
  return *instance;
}

// The path's components as a path compares them: repeated separators, "."
// parts and a trailing separator make no difference.
std::vector<std::string> components_of(std::string_view path) {
  // For example, "/a//b/./" and "/a/b" both give "/", "a", "b". A ".." part is kept and links are
  // not resolved, as the disk is not consulted.
  std::vector<std::string> parts;
  for (const auto& part : std::filesystem::path(path)) {
    const std::string text = part.string();
    if (text.empty() || text == ".") continue;
    parts.push_back(text);
  }
  return parts;
}

std::string one_a_line(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& p : paths) {
    if (!text.empty()) text += '\n';
    text += p;
  }
  return text;
}

}  // namespace

void set_file_clipboard(std::vector<std::string> paths, bool cut) {
  set_file_clipboard(platform::desktop_pasteboard(), std::move(paths), cut);
}

void set_file_clipboard(platform::Pasteboard& pasteboard, std::vector<std::string> paths, bool cut) {
  // Returning here also keeps paths.front() below valid.
  if (paths.empty()) return;
  {
    platform::PasteboardFiles files{.uris = {}, .text = one_a_line(paths), .cut = cut};
    files.uris.reserve(paths.size());
    for (const std::string& p : paths) files.uris.push_back(file_url_from_path(p));
    std::lock_guard lock(pasteboard_lock());
    pasteboard.set_files(files);
  }
  ops::ActivityPayload payload;
  for (const std::string& p : paths) {
    // Only the stored names are capped; the entry's count still covers the full list.
    if (payload.names.size() == store::kActivityMaxNames) break;
    payload.names.push_back(p);
  }
  // The folder comes from the first path alone, so items from several folders are recorded under
  // that one.
  payload.folder = std::filesystem::path(paths.front()).parent_path().string();
  // Taken before the paths are moved into the record, after which the vector's size can no longer
  // be relied on.
  const std::uint64_t count = paths.size();
  {
    FileClipboard& c = clipboard();
    std::unique_lock lock(c.mutex);
    c.content = FileClipboardContent{.paths = std::move(paths), .cut = cut};
  }
  ops::record_activity(cut ? store::ActivityKind::cut : store::ActivityKind::copy, count, 0, std::move(payload));
}

std::optional<FileClipboardContent> read_file_clipboard() {
  return read_file_clipboard(platform::desktop_pasteboard());
}

std::optional<FileClipboardContent> read_file_clipboard(platform::Pasteboard& pasteboard) {
  std::optional<FileClipboardContent> own;
  {
    FileClipboard& c = clipboard();
    std::shared_lock lock(c.mutex);
    // Copies the content so that the mutex is free again before the pasteboard is asked, which
    // keeps a slow pasteboard from holding up other users of the record.
    own = c.content;
  }
  std::vector<std::string> pasted;
  const std::string machine = platform::host_name();
  {
    std::lock_guard lock(pasteboard_lock());
    for (const std::string& uri : pasteboard.file_uris()) {
      // Outside input: only local files go on, their bytes as they came.
      auto path = path_from_file_url(uri, machine);
      if (path) {
        pasted.push_back(std::move(*path));
      } else {
        // A refused item is logged and skipped while the others go on. The logged text is cut to
        // 200 bytes, because its length is set by whichever program filled the pasteboard.
        base::log_warn("[quorin::file_clipboard] pasted item refused (" + path.error() + "): " +
                       std::string(std::string_view(uri).substr(0, 200)));
      }
    }
  }
  return paste_choice(own, std::move(pasted));
}

void copy_paths_as_text(const std::vector<std::string>& paths) {
  copy_paths_as_text(platform::desktop_pasteboard(), paths);
}

void copy_paths_as_text(platform::Pasteboard& pasteboard, const std::vector<std::string>& paths) {
  const std::string text = one_a_line(paths);
  // An empty list leaves the pasteboard's text as it was, yet the program's own record is still
  // cleared below.
  if (!text.empty()) {
    std::lock_guard lock(pasteboard_lock());
    pasteboard.set_text(text);
  }
  clear_file_clipboard();
}

void clear_file_clipboard() {
  FileClipboard& c = clipboard();
  std::unique_lock lock(c.mutex);
  c.content.reset();
}

bool file_clipboard_has_paths() {
  FileClipboard& c = clipboard();
  std::shared_lock lock(c.mutex);
  return c.content.has_value();
}

bool file_clipboard_is_cut() {
  FileClipboard& c = clipboard();
  std::shared_lock lock(c.mutex);
  // A copy and an empty clipboard both answer false, so false alone does not mean that a copy is
  // held.
  return c.content && c.content->cut;
}

bool file_clipboard_cut_contains(std::string_view path) {
  // Split once, before locking, as it is compared with each cut path in turn. Whole components
  // must be equal: "/a/b" matches neither "/a/bc" nor "/a/b/c", so items inside a cut folder do
  // not count as cut.
  const std::vector<std::string> wanted = components_of(path);
  FileClipboard& c = clipboard();
  std::shared_lock lock(c.mutex);
  if (!c.content || !c.content->cut) return false;
  return std::any_of(c.content->paths.begin(), c.content->paths.end(),
                     [&](const std::string& p) { return components_of(p) == wanted; });
}

}  // namespace quorin::file_clipboard
