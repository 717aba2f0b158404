#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "store/session/window_snapshot.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/terminal_session.h"

namespace quorin::ui {

// The shells that can run here, best first (terminal_run.h's
// available_shells); asked only when a terminal record names none that
// can be read.
using ShellLister = std::function<std::vector<ShellProfile>()>;

// What the stores keep of a tab: location, history, remembered cursors,
// the expanded folders inside the location (by whole path components),
// its terminal's shell and folder, a preview's link (as given: links name
// panes by position, which only the whole tree knows), and its view: view
// mode and arrangement, sort, grouping, placement, the three zoom levels,
// the icon size with its size class, and the sides, sizes and visibility
// of its panels and of the gallery's strip.
store::TabSnapshot tab_record(const Tab& tab, std::optional<store::PreviewFollow> follow);

// The tabs of a pane's records, with the records' preview links by tab
// position (resolved once every pane exists). A folder tab is listed anew
// on its location (a network location in the background) and takes the
// record's view (icon level nearest the stored size, else the first level
// of the stored class), its history when the current entry is still the
// location, its remembered cursors and its expanded folders, which load
// again. A terminal whose token names no shell runs the first of `shells`,
// else the default shell.
struct RestoredTabs {
  std::vector<Tab> tabs;
  std::vector<std::pair<std::size_t, store::PreviewFollow>> links;
};
RestoredTabs tabs_from_records(const TabContext& ctx, std::span<const store::TabSnapshot> records,
                               const ShellLister& shells);

}  // namespace quorin::ui
