#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/cancel_token.h"
#include "base/clock.h"
#include "fs/listing/child_load_job.h"
#include "fs/listing/child_loads.h"
#include "fs/listing/cwd_load.h"
#include "fs/stats/dir_stats_job.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/loads/load_starters.h"

namespace quorin::ui {

struct UiState;
struct Pane;
struct Tab;

// The tab among those panes with that load generation.
Tab* tab_of_generation(const std::vector<Pane*>& panes, std::uint64_t generation);

// The starters of a running window: listings on their own "cwd-load"
// thread, sub-folder loads as jobs of the general worker pool, both sending
// into the window's channels and waking it.
LoadStarters window_load_starters(const UiState& ui);

// A tab whose first listing is still to start: its listing id (the load
// generation), location and cancel token.
struct PendingListing {
  std::uint64_t generation = 0;
  fs::Location location;
  base::CancelToken cancel;
};

// Starts what the window's tabs asked for since the last frame, visiting
// the panes in tree order and then the folder picker's pane:
// A. every tab that wants all its sub-folders loaded (expanded mode) queues
//    them and starts up to the in-flight limit; a tab that is not loading,
//    with folders queued and none in flight (a restored tab's expanded
//    folders), starts them;
// B. every tab that wants a background listing gets one, with the window's
//    listing channel and wake-up, its loading started at the clock's now;
//    a tab whose listing outlasted the wait for it has the window woken
//    when it arrives, its loading started at the clock's now;
// C. the active tab's columns that show a folder neither loaded nor in
//    flight load it.
// Each step first checks over the whole tree whether any tab asks.
void start_tab_loads(UiState& ui, const LoadStarters& start, const base::Clock& clock = base::system_clock());

// Lands the sub-folder results waiting in the window's inbox (taking in
// what arrived first), newest folder first, in chunks of 256 entries until
// about 6 ms have passed (at least one chunk); a folder not finished is
// continued next. Each chunk joins the tab whose load generation it carries
// (others are dropped), and only the last marks the folder loaded. Each
// touched tab's rows are rebuilt once (new entries of an expanded tab
// sorted by name or date are merged into its order), a tab in expanded
// mode queues the new sub-folders, other tabs ask for their folder sizes,
// and queued folders start as slots free up. A folder the user expanded
// that could not be listed closes again with a toast and stays unloaded,
// so expanding it later tries again.
struct ChildLanding {
  std::size_t folders_landed = 0;  // finished (or closed) this run
  std::size_t tabs_touched = 0;
};
ChildLanding land_child_chunks(UiState& ui, const ui::TabContext& ctx, const LoadStarters& start,
                               const base::Clock& clock = base::system_clock());

// Lands the background listings that arrived, on the window's channel or
// for a tab that stopped waiting for its own: each goes to the tab whose
// load generation and location it carries (others are dropped), replacing
// its entries (with the sort names the listing made) and showing its
// status; what waited for it to be selected or to take the cursor does so.
// A tab listed without error then loads its expanded folders and its
// columns after the first again. True when at least one landed.
bool land_listing(UiState& ui, const ui::TabContext& ctx, const LoadStarters& start);

}  // namespace quorin::ui
