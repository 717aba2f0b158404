/*
 * Collects texture keys under one mutex and hands them over in batches, in the order they were
 * queued.
 */
#include "plugins/texture_releases.h"

#include <mutex>
#include <utility>

namespace quorin::plugins {

namespace {

struct ReleaseQueue {
  std::mutex mutex;
  std::vector<std::uint64_t> keys;
};

ReleaseQueue& release_queue() {
  static ReleaseQueue queue;
  return queue;
}

}  // namespace

void queue_texture_release(std::uint64_t key) {
  ReleaseQueue& q = release_queue();
  const std::lock_guard lock(q.mutex);
  q.keys.push_back(key);
}

std::vector<std::uint64_t> take_texture_releases() {
  ReleaseQueue& q = release_queue();
  const std::lock_guard lock(q.mutex);
  // Emptying the queue in the same locked step means a queued key is handed out once.
  return std::exchange(q.keys, {});
}

}  // namespace quorin::plugins
