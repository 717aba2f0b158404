#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fs/tree/dir_tree.h"
#include "text/font_context.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/storage_rows.h"

namespace quorin::ui {

// What the sidebar's frame steps read from outside the window.
struct SidebarStepInputs {
  fs::DirTree& tree;
  StorageSources storage;
  StorageRowsStamp storage_stamp;
  bool follow_folder = true;  // the tree-follow setting
  bool show_hidden = false;   // hidden items are shown (visibility mode 1 or 2)
  SidebarMetrics metrics{};
  float window_width = 0;
  float window_height = 0;
  float dt = 0;
};

// The Open Tabs rows from the window's panes: rebuilt only when a pane, a
// tab title or the focused pane changed, and only while the section is
// shown (in the open sidebar or a pane tab). With two or more panes each
// pane starts with a "Pane {n}" row.
void refresh_open_tabs_rows(Sidebar& s, const PaneNode& panes, std::uint32_t focused_pane_id, text::FontContext& fonts,
                            float window_width);

// The Storage rows, rebuilt (and unfolded into their folder trees) when
// the volumes, their usage or the hidden list changed, or a rebuild is
// pending.
void refresh_storage_rows(Sidebar& s, text::FontContext& fonts, const SidebarStepInputs& in);

// The rows of the shared stores (Places, Tags, Layouts, Bookmarks,
// Recents), each rebuilt when its store changed since this window last
// built it, so a change made in one window shows in all on their next
// frame. `active_layout` is the layout the window shows.
void refresh_model_rows(Sidebar& s, std::optional<std::uint64_t> active_layout, text::FontContext& fonts,
                        fs::DirTree* tree);

// Follows the focused folder in the folder trees: unfolds the rows on the
// way to it (remembering which ones following unfolded) and asks to scroll
// to its node; turning following off folds those rows again.
void follow_current_folder(Sidebar& s, text::FontContext& fonts, const SidebarStepInputs& in);

// A changed hidden-items rule makes every folder tree list again; a changed
// tree rebuilds the tree rows.
void refresh_tree_for_changes(Sidebar& s, text::FontContext& fonts, const SidebarStepInputs& in);

// Serves a pending scroll to a followed node once a row shows it.
void serve_sidebar_scroll(Sidebar& s, const SidebarStepInputs& in);

// The icons of the rows of the sections the open sidebar shows.
std::vector<fs::IconKey> sidebar_icon_keys(const Sidebar& s, float window_width);
}  // namespace quorin::ui
