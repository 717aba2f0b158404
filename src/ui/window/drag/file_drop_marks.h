#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ui/kit/input/drag_capture.h"
#include "ui/kit/geometry/rect.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

struct UiState;
struct PaneArea;

// The Tags row a file drag over the sidebar hit would tag its files with:
// a row, its expander, dot or menu button in the Tags section.
std::optional<std::size_t> sidebar_tag_drop_at(const Sidebar& s, const SidebarHit& hit);

// The bookmark folder a pin on Bookmarks row `row` files into: the folder
// of a folder row, the folder holding a bookmark row's bookmark (none
// inside: the top level). None at all for a row that is gone or is not a
// bookmark place (a folder-tree child row).
std::optional<std::optional<std::uint32_t>> bookmark_folder_of_row(const Sidebar& s, std::size_t row);

// The pin target of a file drag at the sidebar hit: a Bookmarks row that is
// a bookmark place (kind 0), the Bookmarks tab or its add button (kind 1),
// else none (kind 2). Only when something dragged still exists on disk.
PinDropMark sidebar_pin_drop_at(const Sidebar& s, const SidebarHit& hit, bool any_exists);

// True when at least one of the paths exists on disk (a dangling link
// counts: it is there to be bookmarked).
bool any_path_exists(std::span<const std::string> paths);

// A move of a started file drag: where it would tag or pin its files in
// the sidebar or the quick bar, stored in the drag's companions. True when
// one of them changed.
bool update_file_drop_marks(UiState& ui, const PaneArea& area);

// Where the sidebar target of a file drag is shown, in window pixels: the
// Tags row, the Bookmarks row, or the Bookmarks tab. None without one.
std::optional<Rect> sidebar_drop_mark_rect(const UiState& ui, float window_width, float window_height);

// The Bookmarks tab in its panel's header (the header's tab area when the
// tab is not laid out), where a drop files at the top level.
std::optional<Rect> bookmarks_tab_rect(const SidebarFrame& f);

}  // namespace quorin::ui
