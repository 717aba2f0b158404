#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/worker_pool.h"
#include "fs/rows/entry_filter.h"
#include "fs/search/search_job.h"

namespace quorin::fs {

// What a name search starts from, gathered on the UI thread.
struct SearchRequest {
  std::string text;
  SearchMode mode = SearchMode::Plain;
  std::vector<std::string> tab_locations{};  // every tab of every pane, left before right
  std::vector<std::pair<std::string, std::vector<std::string>>> tags{};
  bool index_enabled = true;
  bool index_global_scope = false;
  std::uint8_t visibility_mode = 0;
  std::shared_ptr<const store::HideRuleSet> hide_rules{};
  std::function<void()> wake{};
};

// A window's name search: the running search's flags, the hits of the
// current generation and what the sidebar shows about it. UI thread only.
class WindowSearch {
 public:
  WindowSearch();

  // Cancels the running search and starts one for the request on `pool`,
  // unless the text is too short, its pattern invalid or there is nowhere
  // to search. True when a search was started.
  bool start(const SearchRequest& request, base::WorkerPool& pool, const IndexArmServices& services);
  // Cancels the running search and forgets its results.
  void clear();
  // Takes what the search sent; late messages of older searches are
  // dropped. True when something of the current search arrived.
  bool take_messages();
  // Whether results arrived since the last call; clears the mark.
  bool take_new_results() { return std::exchange(new_results_, false); }
  // The hits as the sidebar lists them.
  std::vector<SearchHit> ranked_hits() const;

  const std::string& query() const { return query_; }
  bool searching() const { return searching_; }
  bool invalid_pattern() const { return invalid_pattern_; }
  bool done() const { return done_; }
  bool index_answered() const { return answered_->load(std::memory_order_acquire); }
  std::uint64_t generation() const { return generation_; }

 private:
  void cancel_running();

  SearchSender channel_;
  SharedFlag cancel_;
  SharedFlag answered_;
  std::uint64_t generation_ = 0;
  std::vector<SearchHit> pending_;
  std::string query_;
  bool new_results_ = false;
  bool done_ = false;
  bool searching_ = false;
  bool invalid_pattern_ = false;
};

}  // namespace quorin::fs
