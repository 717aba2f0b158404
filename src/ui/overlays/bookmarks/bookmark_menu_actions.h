#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/views/file_view/tab.h"
#include "text/font_context.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where the bookmark form and the bookmarks popup drop from when a menu
// gives them no rectangle of its own: 24 x 20 px, 12 px left of and 10 px
// above the pointer.
Rect pointer_anchor_rect(float x, float y);

// Starts renaming the bookmark of `path` in the bookmarks popup, which
// opens for pane `pane_id` (the focused one) at `anchor` unless it is open.
// False when the path is not bookmarked.
bool rename_bookmark_in_popup(BookmarksPopup& popup, std::uint32_t pane_id, text::FontContext& fonts,
                              std::string_view path, const Rect& anchor);

// The bookmark folder menu's items, by id ("bm_new_sub", "bm_rename",
// "bm_delete"), on folder `folder_id`. A new subfolder is named "New folder"
// and its name is put up for editing at once (in the popup, opened for pane
// `pane_id` as for a rename). False for another id or when nothing changed.
bool run_bookmark_folder_action(BookmarksPopup& popup, std::uint32_t pane_id, text::FontContext& fonts,
                                std::string_view id, std::uint32_t folder_id, const Rect& anchor);

// Files the real folder locations of `tabs`, in order, into a new top-level
// bookmark folder "Tab group": a bookmarked one moves there, another is
// added. Archive, preview, terminal and other virtual locations are left
// out; with none left no folder is made. The count of paths that changed.
std::size_t bookmark_all_tabs(std::span<const Tab> tabs);

}  // namespace quorin::ui
