#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "fs/tree/dir_tree.h"
#include "store/bookmarks/bookmark_tree_rows.h"
#include "store/layouts/layout_library.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/row_label_reuse.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// The name a row shows for a folder: its last component, or the whole path
// when it has none; a place that is no folder on disk (the Trash) shows
// its UI name.
std::string place_label(std::string_view path);

// The Storage or Places row naming exactly `path`, whose icon other
// sections borrow for the same folder; null when there is none.
const SidebarRow* find_volume_row(std::span<const SidebarSection> sections, std::string_view path);

std::optional<std::size_t> bookmarks_section_index(std::span<const SidebarSection> sections);

// Adds the folder tree under the last row of `rows` when a tree is given
// (tests build rows without one).
void attach_tree_if_any(std::vector<SidebarRow>& rows, fs::DirTree* tree, text::FontContext& fonts,
                        const Sidebar& s, SidebarSectionKind kind);

// The Bookmarks rows of the flattened tree: a collapsed folder's content
// is left out unless `animating` names it (its fold animation still shows
// it); folders show "Untitled folder" for an empty name, bookmarks their
// own name or their path's. The bookmarks' paths move into the rows; the
// labels come from `labels` (the earlier rows' where the text is unchanged).
std::vector<SidebarRow> bookmark_section_rows(text::FontContext& fonts, std::span<store::BookmarkTreeRow> tree,
                                              const std::set<std::uint32_t>& collapsed,
                                              std::optional<std::uint32_t> animating, const Sidebar& s,
                                              RowLabelReuse& labels, fs::DirTree* folder_tree);

// Rebuilds the Bookmarks rows from the shared store and stamps its
// revision; `refresh_bookmark_rows` does it only when the revision moved.
void rebuild_bookmark_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree = nullptr);
void refresh_bookmark_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree = nullptr);

// The Tags rows rebuilt when the tag store's revision moved.
void refresh_tag_rows(Sidebar& s, text::FontContext& fonts);

// The Layouts rows of a library for a window showing `active`: one per
// entry, then "(Current Layout)" when the active layout is not among them,
// with the rows the menus and painters mark.
struct LayoutRows {
  std::vector<SidebarRow> rows;
  std::optional<std::size_t> active_row;
  std::optional<std::size_t> scene_row;
  std::optional<std::size_t> current_row;
};
LayoutRows layout_section_rows(text::FontContext& fonts, std::span<const store::LayoutEntry> entries,
                               std::optional<std::uint64_t> active);

// Rebuilds the Layouts rows and closes what pointed past them;
// `refresh_layout_rows` does it when the library or the active layout
// changed since the last build.
void rebuild_layout_rows(Sidebar& s, text::FontContext& fonts, std::optional<std::uint64_t> active);
void refresh_layout_rows(Sidebar& s, text::FontContext& fonts, std::optional<std::uint64_t> active);

}  // namespace quorin::ui
