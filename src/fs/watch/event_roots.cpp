/*
 * Turns batches of file events into notices for the roots they touch. An event's path is tested
 * against the root as given and against its resolved form, but the notice carries the root as
 * given, so the receiver can match it with its own folders.
 */
#include "fs/watch/event_roots.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "fs/tabs/navigation.h"

namespace quorin::fs {

std::string canonical_or_self(const std::string& path) {
  // realpath allocates the result with malloc, hence the free deleter.
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : path;
}

const std::vector<std::string>& EventStreamContext::canonical_roots() {
  std::call_once(canonical_once_, [&] {
    canonical_.reserve(roots_.size());
    for (const std::string& root : roots_) canonical_.push_back(canonical_or_self(root));
  });
  return canonical_;
}

std::vector<std::string> EventStreamContext::match(std::span<const platform::FsEvent> events) {
  const std::vector<std::string>& canonical = canonical_roots();
  std::vector<std::string> matched;
  for (const platform::FsEvent& event : events) {
    if (event.must_scan_subdirs) return roots_;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
      // With a root "/home/pics" linking to "/data/pics", an event on "/data/pics/a" matches
      // through the resolved form at the same index. The loop goes on after a match, as roots can
      // be nested.
      if (!location_at_or_under(event.path, roots_[i]) && !location_at_or_under(event.path, canonical[i])) continue;
      if (std::find(matched.begin(), matched.end(), roots_[i]) == matched.end()) matched.push_back(roots_[i]);
    }
  }
  return matched;
}

void EventStreamContext::on_events(std::span<const platform::FsEvent> events) {
  const std::vector<std::string> matched = match(events);
  if (matched.empty()) return;
  for (const std::string& root : matched) (void)notices_->send(root);
  if (wake_ && *wake_) (*wake_)();
}

}  // namespace quorin::fs
