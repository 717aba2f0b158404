#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorin::ui {

struct UiState;

// Files dropped on the bookmarks or the quick bar: every dropped path that
// exists on disk is filed into `folder` (none: the top level, which stays
// open), an existing bookmark moved there, a new one added. What changed is
// recorded as one activity entry; when nothing changed a toast says why:
// the items are already bookmarked there, or none of them exists any more.
// True when a bookmark was added or moved.
bool pin_paths_as_bookmarks(UiState& ui, std::span<const std::string> paths, std::optional<std::uint32_t> folder);

}  // namespace quorin::ui
