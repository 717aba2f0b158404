#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "fs/tree/dir_tree.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// The Recents rows of the given folders, best first: shares show the
// network glyph, others the folder's own icon (flat folder icons) or the
// one a Storage or Places row shows for it.
std::vector<SidebarRow> recent_section_rows(text::FontContext& fonts, std::span<const std::string> folders,
                                            const Sidebar& s, fs::DirTree* tree = nullptr);

// Rebuilds the Recents rows from the shared list and keeps its change
// counter; `refresh_recent_rows` does it when the counter moved (a visit
// in any window).
void rebuild_recent_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree = nullptr);
void refresh_recent_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree = nullptr);

// Forgets the folder of a top-level Recents row (never a child-folder
// row) and rebuilds the rows; true when an entry was removed.
bool remove_recent_row(Sidebar& s, text::FontContext& fonts, std::size_t section, std::size_t row,
                       fs::DirTree* tree = nullptr);

}  // namespace quorin::ui
