#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Lists the active tab of a pane of the tree again in place, then asks for
// the folder sizes the refresh could not keep. Nothing when no pane of the
// tree has the id.
void reload_pane(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx);
// The same for any tab of a pane, shown or not.
void reload_tab(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index, const ui::TabContext& ctx);
void reload_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx);
// Every pane of the tree, in tree order.
void reload_all_panes(const WindowPanes& panes, const ui::TabContext& ctx);
// Every pane whose active tab shows one of the folders (after a drop into
// or out of them). True when one was listed again.
bool reload_panes_showing(const WindowPanes& panes, std::span<const std::string> folders, const ui::TabContext& ctx);

// After files changed on disk: every tab whose folder is gone is refreshed
// once, so it shows that the folder no longer exists. Tabs that already show
// a listing problem, network paths and locations that are no real folder
// (This PC, the start page, tags, other virtual places) are left alone.
// A tab that is not its pane's active one gets a note saying so. True when
// some tab was refreshed.
bool refresh_vanished_folders(const WindowPanes& panes, const ui::TabContext& ctx);

// Every tab on a virtual location (a tag, the Trash) lists it again in
// place and takes its current title: renaming, recolouring, adding or
// deleting a tag changes what those tabs show.
void refresh_virtual_location_tabs(const WindowPanes& panes, const ui::TabContext& ctx);

// Every folder tab lists its location from scratch; then the focused tab's
// folder sizes are asked for.
void restart_all_listings(const WindowPanes& panes, const ui::TabContext& ctx);
// Every tab rebuilds its rows and count labels.
void rebuild_all_views(const WindowPanes& panes, const ui::TabContext& ctx);

}  // namespace quorin::ui
