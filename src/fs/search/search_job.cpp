/*
 * Runs one name search as three arms that report through one channel: tags, folder walk and system
 * index. search_job hands them to the pool together and sends the done mark when they have ended.
 * Cancellation is a shared flag that the tag and walk arms poll as they go. Each hit carries the
 * job's generation, which lets the window drop late ones. The tag and walk arms count their hits
 * separately, so neither uses up the other's limit.
 */
#include "fs/search/search_job.h"

#include <sys/stat.h>

#include <unordered_set>

#include "base/utf8.h"
#include "fs/rows/name_match.h"
#include "fs/search/search_walk.h"

namespace quorin::fs {

namespace {

// Relaxed order is enough because the flag publishes no other data. The pointer is not tested, so
// a job must carry a flag.
bool is_cancelled(const SearchJob& job) { return job.cancel->load(std::memory_order_relaxed); }

HitSink sink_of(const SearchJob& job) { return HitSink{job.sender, job.generation}; }

void wake(const SearchJob& job) {
  if (job.wake) job.wake();
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // A path that ends in a slash, such as "/", or has none is shown whole; "/a/b.txt" gives
  // "b.txt".
  if (slash == std::string::npos || slash + 1 == path.size()) return base::utf8_lossy(path);
  return base::utf8_lossy(std::string_view(path).substr(slash + 1));
}

void run_parallel(const SearchJob& job, std::vector<base::WorkerPool::Job> arms) {
  if (job.pool != nullptr) {
    job.pool->run_all(std::move(arms));
    return;
  }
  // Without a pool the arms run one after another on the calling thread.
  for (auto& arm : arms) arm();
}

}  // namespace

void search_tags(const SearchJob& job) {
  std::size_t hits = 0;
  std::unordered_set<std::string> taken;
  FuzzyScratch scratch;
  const HitSink sink = sink_of(job);
  for (const auto& [tag, paths] : job.tags) {
    if (is_cancelled(job) || hits >= job.limit) break;
    const auto score = name_match_score(*job.filter, tag, scratch);
    if (!score) continue;
    for (const std::string& path : paths) {
      if (is_cancelled(job) || hits >= job.limit) break;
      // A path under two matching tags keeps the tag and score of the first one in job order.
      if (taken.contains(path)) continue;
      struct stat st{};
      // Skipped before it is counted, so tag entries whose file is gone use up none of the limit.
      // stat follows links, so a link gets its target's size and time.
      if (::stat(path.c_str(), &st) != 0) continue;
      taken.insert(path);
      ++hits;
      const bool folder = S_ISDIR(st.st_mode);
      sink.send(SearchHit{.path = path,
                          .name = name_of(path),
                          .tag = tag,
                          .modified = FileTime{.seconds = st.st_mtim.tv_sec,
                                               .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)},
                          .size = folder ? 0 : static_cast<std::uint64_t>(st.st_size),
                          .score = *score,
                          .is_folder = folder});
    }
  }
  wake(job);
}

void search_roots(const SearchJob& job) {
  // One counter serves all the roots, so they share the limit. The walks borrow this context by
  // reference, so it must live until run_parallel returns.
  const WalkContext context{.sink = sink_of(job),
                            .limit = job.limit,
                            .matcher = job.filter,
                            .cancel = job.cancel,
                            .hits = std::make_shared<std::atomic<std::size_t>>(0),
                            .visibility_mode = job.visibility_mode,
                            .hide_rules = job.hide_rules,
                            .pool = job.pool};
  std::vector<base::WorkerPool::Job> walks;
  for (const std::string& root : job.roots) {
    walks.push_back([&job, &context, &root] {
      if (is_cancelled(job)) return;
      search_walk(root, 0, context);
      wake(job);
    });
  }
  run_parallel(job, std::move(walks));
}

void search_job(const SearchJob& job, const IndexArmServices& services) {
  const IndexArmInput index_input{.query = job.query,
                                  .mode = job.mode,
                                  .roots = job.roots,
                                  .filter = job.filter,
                                  .limit = job.limit,
                                  .cancel = job.cancel,
                                  .answered = job.spotlight_answered,
                                  .sink = sink_of(job),
                                  .wake = job.wake,
                                  .enabled = job.index_enabled,
                                  .global_scope = job.index_global_scope,
                                  .visibility_mode = job.visibility_mode,
                                  .hide_rules = job.hide_rules};
  auto tags_and_walk = [&job] {
    run_parallel(job, {[&job] { search_tags(job); }, [&job] { search_roots(job); }});
  };
  run_parallel(job, {tags_and_walk, [&] { search_spotlight(index_input, services); }});
  // Sent for a cancelled search too. It must follow the arms, or the window would show the search
  // as done while hits still arrive, and precede the wake, so that the window finds it.
  if (job.sender) job.sender->send(SearchMessage{job.generation, std::nullopt});
  wake(job);
}

}  // namespace quorin::fs
