#pragma once

#include <cstddef>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/views/file_view/pane_node.h"
#include "ui/views/preview/preview_selections.h"
#include "ui/window/walks/follow_target.h"
#include "ui/window/walks/section_and_follow_walks.h"

namespace quorin::ui {

// The pane header's hit code of a preview tab's follow button.
inline constexpr std::int64_t kFollowButtonHover = 10;

// What a preview tab resolves to this frame, from how it follows.
FollowTarget resolve_preview(const PaneNode& root, const fs::PreviewView& preview, std::uint32_t focused_pane_id);

// The entry some pane's cursor rests on under `path` (a preview following
// that pane shows it); none when no pane lists it.
const fs::DirEntry* followed_entry(const PaneNode& root, const std::string& path);
// The file a followed item is read from: a listed link's target, else the
// item itself.
std::string followed_read_path(const PaneNode& root, const std::string& path);

// A pinned preview's file and whether it is still there.
struct PinnedPreviewState {
  std::string path;
  bool exists = false;
  bool operator==(const PinnedPreviewState&) const = default;
};
// Whether a file is there; the window looks on disk, tests give their own.
using FileExists = std::function<bool(const std::string& path)>;
// Every pinned preview tab's file with its check: looked at again when the
// preview was pinned to another file since, or when a whole second has
// passed since the last look (`now`); the answer is kept in the preview.
std::vector<PinnedPreviewState> fixed_path_preview_states(PaneNode& root, std::chrono::steady_clock::time_point now,
                                                          const FileExists& exists);

// The item now current in a followed pane of another window, with that
// window's number and the pane's group number (0 when it is gone).
struct SourceItem {
  FollowSource source;
  std::optional<std::string> item{};
  std::uint32_t window_number = 0;
  std::uint32_t group_number = 0;
};
// A preview following a pane of another window takes that pane's current
// item and numbers when they differ from those it has; true when it did.
bool take_followed_item(fs::PreviewView& preview, std::span<const SourceItem> current);

// The source in another window followed by the preview whose follow button
// the pointer is on (the first pane so hovered decides); none when that
// preview follows nothing outside the window.
std::optional<FollowSource> hovered_follow_source(const PaneNode& root);

}  // namespace quorin::ui
