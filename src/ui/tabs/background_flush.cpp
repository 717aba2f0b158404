/*
 * Gathers what the window's workers sent and lands it on the tabs in batches, at least
 * kFlushInterval apart. Folder statistics and child results move from their channels to the inbox
 * on each call, while listings stay in their own channel until land_listing runs. flush_again_at
 * holds the time the next flush is due while something waits, and is empty otherwise.
 */
#include "ui/tabs/background_flush.h"

#include <optional>
#include <utility>

#include "ui/tabs/folder_sizes.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

template <typename T, typename Into>
void drain(const base::ChannelPtr<T>& channel, Into&& into) {
  if (!channel) return;
  while (std::optional<T> message = channel->try_recv()) into(std::move(*message));
}

bool nothing_waiting(const UiState& ui) {
  const BackgroundInbox& inbox = ui.frame.inbox;
  const auto& listings = ui.frame.loads.listings;
  return inbox.stats.empty() && inbox.children.empty() && (!listings || listings->size() == 0);
}

}  // namespace

void take_arrived_results(UiState& ui) {
  BackgroundInbox& inbox = ui.frame.inbox;
  drain(ui.frame.loads.stats, [&](fs::DirStatsMessage m) { inbox.stats.push_back(std::move(m)); });
  drain(ui.frame.loads.children,
        [&](fs::ChildLoadResult r) { inbox.children.push_back(PendingChildren{.result = std::move(r), .taken = 0}); });
}

bool flush_background_results(UiState& ui, const fs::TabContext& ctx, const LoadStarters& start,
                              const base::Clock& clock) {
  take_arrived_results(ui);
  BackgroundInbox& inbox = ui.frame.inbox;
  if (nothing_waiting(ui)) {
    inbox.flush_again_at.reset();
    return false;
  }
  const base::SteadyTime now = clock.now();
  if (inbox.last_flush && now - *inbox.last_flush < kFlushInterval) {
    // A time already set is kept, so results that arrive during the wait do not push the flush
    // back.
    if (!inbox.flush_again_at) inbox.flush_again_at = *inbox.last_flush + kFlushInterval;
    return false;
  }
  // Three separate statements, so that a change from one kind of result does not short-circuit the
  // landing of the next.
  const bool stats_changed = !inbox.stats.empty() && land_folder_stats(ui, ctx, clock) > 0;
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
