/*
 * Shared helpers that empty a search channel into plain values and make results comparable
 * whatever order the hits came in.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fs/search/search_message.h"

namespace quorin::fs::testing {

// The hits (in arrival order) and the done marks a search sent.
struct Received {
  std::vector<SearchHit> hits;
  int done = 0;
};

// Does not wait: the loop ends at the first empty receive, so call it once the search has finished
// sending. A message without a hit counts as a done mark.
inline Received drain(const SearchSender& channel) {
  Received out;
  while (auto message = channel->try_recv()) {
    if (message->hit) {
      out.hits.push_back(std::move(*message->hit));
    } else {
      ++out.done;
    }
  }
  return out;
}

inline std::vector<std::string> paths_of(const std::vector<SearchHit>& hits) {
  std::vector<std::string> out;
  for (const SearchHit& h : hits) out.push_back(h.path);
  // Sorted because hits from several threads have no fixed order.
  std::sort(out.begin(), out.end());
  return out;
}

inline SharedFlag flag(bool value = false) { return std::make_shared<std::atomic<bool>>(value); }

}  // namespace quorin::fs::testing
