/*
 * Moves finished background work into the tabs at a limited rate. Arrived results are collected on
 * every call, but landing them waits until the interval since the last flush has passed. Whatever
 * is still waiting sets the time for the next call.
 */
#include "ui/window/walks/background_flush.h"

#include <optional>
#include <utility>

#include "ui/chrome/tabs/arrived_results.h"
#include "fs/listing/listing_handoff.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/chrome/window_panes/window_panes.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// These arrivals sit in the tabs themselves, so looking at the inbox alone would miss them.
bool listing_arrived_for_a_tab(UiState& ui) {
  for (const Pane* pane : visited_panes(window_panes(ui))) {
    for (const Tab& tab : pane->tabs) {
      if (tab.listing_handoff && tab.listing_handoff->arrived()) return true;
    }
  }
  return false;
}

bool nothing_waiting(UiState& ui) {
  const BackgroundInbox& inbox = ui.frame.inbox;
  const auto& listings = ui.frame.loads.listings;
  return inbox.stats.empty() && inbox.children.empty() && (!listings || listings->size() == 0) &&
         !listing_arrived_for_a_tab(ui);
}

}  // namespace

bool flush_background_results(UiState& ui, const ui::TabContext& ctx, const LoadStarters& start,
                              const base::Clock& clock) {
  take_arrived_results(ui.frame.inbox, ui.frame.loads);
  BackgroundInbox& inbox = ui.frame.inbox;
  if (nothing_waiting(ui)) {
    inbox.flush_again_at.reset();
    return false;
  }
  const base::SteadyTime now = clock.now();
  if (inbox.last_flush && now - *inbox.last_flush < kFlushInterval) {
    // With a flush at 100 ms and a call at 105, the next is due at 116; a time already set is
    // kept.
    if (!inbox.flush_again_at) inbox.flush_again_at = *inbox.last_flush + kFlushInterval;
    return false;
  }
  // The three steps are stored separately so that each gets its turn; joined directly with "or", a
  // change in the first would skip the rest.
  const bool stats_changed = !inbox.stats.empty() && land_folder_stats(window_panes(ui), ctx, clock) > 0;
  const bool children_landed = !inbox.children.empty() && land_child_chunks(ui, ctx, start, clock).tabs_touched > 0;
  const bool listed = land_listing(ui, ctx, start);
  inbox.last_flush = now;
  if (nothing_waiting(ui)) {
    inbox.flush_again_at.reset();
  } else {
    inbox.flush_again_at = now + kFlushInterval;
  }
  return stats_changed || children_landed || listed;
}

}  // namespace quorin::ui
