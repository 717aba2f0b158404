/*
 * Empties the two worker channels into the inbox in the order the messages come out, each child
 * result starting with nothing taken.
 */
#include "ui/chrome/tabs/arrived_results.h"

#include <optional>
#include <utility>

namespace quorin::ui {

namespace {

// A missing channel counts as empty, and the loop ends at the first try_recv without a message.
template <typename T, typename Into>
void drain(const base::ChannelPtr<T>& channel, Into&& into) {
  if (!channel) return;
  while (std::optional<T> message = channel->try_recv()) into(std::move(*message));
}

}  // namespace

void take_arrived_results(BackgroundInbox& inbox, const TabLoadChannels& loads) {
  drain(loads.stats, [&](fs::DirStatsMessage m) { inbox.stats.push_back(std::move(m)); });
  drain(loads.children,
        [&](fs::ChildLoadResult r) { inbox.children.push_back(PendingChildren{.result = std::move(r), .taken = 0}); });
}

}  // namespace quorin::ui
