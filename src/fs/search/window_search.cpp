/*
 * Holds a window's search state and swaps one search for the next without waiting for the old one
 * to stop. Each start raises the generation and hands the new job fresh flags, while the channel
 * stays the same. The old job keeps its own flags alive through shared pointers and sees its
 * cancel flag set. take_messages then sorts out by generation whatever the old job still sends.
 */
#include "fs/search/window_search.h"

#include "fs/search/search_start.h"

namespace quorin::fs {

namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // "  ab " has its first and last kept characters at 2 and 3, which gives a length of 2. A blank
  // text returned above as empty, which start() turns down as too short.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

SharedFlag new_flag() { return std::make_shared<std::atomic<bool>>(false); }

}  // namespace

WindowSearch::WindowSearch()
    : channel_(base::make_channel<SearchMessage>()), cancel_(new_flag()), answered_(new_flag()) {}

void WindowSearch::cancel_running() {
  // Set on the old flag before it is replaced: the running job holds that one, and the next job
  // must begin with one that is false.
  cancel_->store(true);
  ++generation_;
  cancel_ = new_flag();
  // A late answer from the old search's index arm lands in the old flag and does not mark the new
  // search as answered.
  answered_ = new_flag();
  pending_.clear();
  new_results_ = false;
  done_ = false;
}

void WindowSearch::clear() {
  cancel_running();
  searching_ = false;
  invalid_pattern_ = false;
  query_.clear();
}

bool WindowSearch::start(const SearchRequest& request, base::WorkerPool& pool, const IndexArmServices& services) {
  query_ = std::string(trimmed(request.text));
  auto filter = std::make_shared<const CompiledFilter>(compile_filter(query_, request.mode));
  invalid_pattern_ = filter->kind == CompiledFilter::Kind::Invalid;
  // Runs even when the new text is then turned down, so old results do not stay under a new query.
  // It must come before the job is built, which copies the new flags and generation.
  cancel_running();
  searching_ = false;
  if (!search_text_long_enough(query_) || invalid_pattern_) return false;
  std::vector<std::string> roots = search_roots_from(request.tab_locations);
  std::vector<std::pair<std::string, std::vector<std::string>>> tags;
  for (const auto& tag : request.tags) {
    if (!tag.second.empty()) tags.push_back(tag);
  }
  // With no folders and no tags, a search still makes sense if the index may be asked about the
  // whole system.
  if (roots.empty() && tags.empty() && !(request.index_enabled && request.index_global_scope)) return false;
  searching_ = true;
  auto job = std::make_shared<SearchJob>(SearchJob{.sender = channel_,
                                                   .query = query_,
                                                   .roots = std::move(roots),
                                                   .tags = std::move(tags),
                                                   .filter = std::move(filter),
                                                   .mode = request.mode,
                                                   .wake = request.wake,
                                                   .cancel = cancel_,
                                                   .spotlight_answered = answered_,
                                                   .limit = kSearchArmLimit,
                                                   .generation = generation_,
                                                   .pool = &pool,
                                                   .index_enabled = request.index_enabled,
                                                   .index_global_scope = request.index_global_scope,
                                                   .visibility_mode = request.visibility_mode,
                                                   .hide_rules = request.hide_rules});
  // The lambda shares ownership of the job and copies the services, so both outlive this call. The
  // pool is held by plain pointer and must outlast the search.
  pool.spawn([job, services] { search_job(*job, services); });
  return true;
}

bool WindowSearch::take_messages() {
  bool arrived = false;
  while (auto message = channel_->try_recv()) {
    // After a restart from generation 4 to 5, hits and the done mark tagged 4 are dropped here.
    if (message->generation != generation_) continue;
    arrived = true;
    if (message->hit) {
      pending_.push_back(std::move(*message->hit));
    } else {
      done_ = true;
    }
  }
  // Kept set across calls until take_new_results clears it; a done mark alone sets it too.
  new_results_ = new_results_ || arrived;
  return arrived;
}

std::vector<SearchHit> WindowSearch::ranked_hits() const { return rank_search_hits(pending_); }

}  // namespace quorin::fs
