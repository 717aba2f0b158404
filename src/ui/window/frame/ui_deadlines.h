#pragma once

#include <chrono>
#include <optional>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

using UiInstant = std::chrono::steady_clock::time_point;

// When the sidebar's hover tip still waiting to appear should show: its
// start + 350 ms; none without such a tip.
std::optional<UiInstant> tooltip_wake_time(const UiState& ui);

// The wake at that time: the waiting tip jumps to its first visible step.
// True when it did (the window then draws).
bool reveal_waiting_tooltip(UiState& ui, UiInstant now);

// When the first "Loading…" overlay of the window is due: the earliest
// start + 0.5 s over the panes' active tabs still listing in the background
// whose overlay has not shown yet; none without such a tab.
std::optional<UiInstant> earliest_loading_deadline(const UiState& ui);
// Whether a shown tab (a pane's active one, or the folder picker's) still
// waits for its listing.
bool any_active_tab_loading(const UiState& ui);

// The wake at that time: every such active tab shows its overlay (all at
// once, due or not) and forgets its start. True when the deadline was
// reached (the window then draws).
bool raise_loading_overlays(UiState& ui, UiInstant now);

// The earliest instant the window's own state wants the loop to wake: more
// background results to apply, the waiting hover tip, an armed delayed
// rename, the sidebar filter's debounced search, a due "Loading…" overlay;
// none when it needs nothing.
std::optional<UiInstant> ui_wake_deadline(const UiState& ui);

}  // namespace quorin::ui
