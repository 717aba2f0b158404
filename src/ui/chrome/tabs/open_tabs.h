#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fs/locations/location.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// How open_path_in_pane opens a location.
enum class TabOpenMode : std::uint8_t {
  Background = 0,  // a new tab beside the others
  Activated = 1,   // a new tab that becomes the active one
  InPlace = 2,     // the pane's active tab goes there
};

// Builds a tab for the location, with the view the new-tab settings give it
// from the focused pane's active tab, and puts it into the focused pane:
// in place of a start page shown alone, else right of the active tab or at
// the end (by the new-tab position setting). Unless `activate`, the active
// tab stays and the new one is marked as opened in the background (not
// when it replaced the start page, which it then shows in its place).
void open_new_tab(const WindowPanes& panes, const ui::TabContext& ctx, std::string_view location, bool activate);
void open_new_tab_activated(const WindowPanes& panes, const ui::TabContext& ctx, std::string_view location);

// The active index after a tab went in at `index`: the new tab when it is
// to be activated, else the tab that was active, wherever it moved to.
std::size_t active_after_insert(std::size_t active, std::size_t index, bool activate);

// The New Tab command: an activated tab at the new-tab location of the
// focused pane's active tab.
void new_tab_here(const WindowPanes& panes, const ui::TabContext& ctx);

// Opens the location for a pane. A new tab (background or activated) goes
// into the focused pane whatever the id, and the visit is recorded unless
// the location is inside an archive or the preview. In place, the pane's
// active tab enters the location; a sidebar section hands it to the first
// other pane showing a plain folder tab (which takes the focus), else opens
// it as an activated tab here. False when nothing was opened: no such pane,
// a preview tab, the location already shown, or a virtual location asked of
// the folder picker's pane.
bool open_path_in_pane(const WindowPanes& panes, const ui::TabContext& ctx, std::uint32_t pane_id,
                       std::string_view location, TabOpenMode mode);

// Opens the locations in order as new tabs of the pane, which has the
// focus meanwhile. With the focus-new-tab setting the last one becomes
// active and the pane keeps the focus; otherwise all open in the background
// and the focus goes back. False for no locations or no such pane.
bool open_paths_in_pane(const WindowPanes& panes, const ui::TabContext& ctx, std::uint32_t pane_id,
                        std::vector<fs::Location> locations);
bool open_paths_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx,
                                std::vector<fs::Location> locations);

// The selected folders of the focused pane's active tab, in the order of
// its action targets, as new tabs of that pane; other items are skipped.
// False when there is no folder to open.
bool open_selected_folders(const WindowPanes& panes, const ui::TabContext& ctx);

// After a pane's active tab went to another location: records the visit,
// unless it is inside an archive, the preview, or in the folder picker.
void after_pane_navigated(const WindowPanes& panes, std::uint32_t pane_id, std::string_view location,
                          const ui::TabContext& ctx);

// The pane's active tab goes into the archive at `archive`, browsed like a
// folder from its root. False when there is no such pane or the path makes
// no archive location.
bool browse_archive_in_pane(const WindowPanes& panes, std::uint32_t pane_id, std::string_view archive,
                            const ui::TabContext& ctx);

// A tab opened or went to the location: the visit joins the recent
// folders, unless the location is inside an archive or the preview.
void record_tab_visit(std::string_view location);

}  // namespace quorin::ui
