#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/channel.h"
#include "fs/rows/search_hit.h"

namespace quorin::fs {

// One message of a name search to its window: a hit, or (no hit) the mark
// that the search with this generation has ended.
struct SearchMessage {
  std::uint64_t generation = 0;
  std::optional<SearchHit> hit{};
};

using SearchSender = base::ChannelPtr<SearchMessage>;
using SharedFlag = std::shared_ptr<std::atomic<bool>>;
using SharedCounter = std::shared_ptr<std::atomic<std::size_t>>;

// Sends hits of one search arm, tagged with the search's generation; a
// closed channel (window gone) drops them silently.
struct HitSink {
  SearchSender sender{};
  std::uint64_t generation = 0;
  void send(SearchHit hit) const {
    if (sender) sender->send(SearchMessage{generation, std::move(hit)});
  }
};

// Takes one hit from an arm's shared counter: false once `limit` hits were
// already taken, so the parallel workers of one arm send at most `limit`.
inline bool take_hit(std::atomic<std::size_t>& hits, std::size_t limit) {
  return hits.fetch_add(1, std::memory_order_relaxed) < limit;
}

}  // namespace quorin::fs
