/*
 * Queues the outcomes of setup requests for the UI to collect, one locked queue per outcome type.
 * A notifier pushes its outcome before it calls the wake, so the woken side finds it there. The
 * same header offers the thread start that such a notifier body can run on.
 */
#include "ops/jobs/setup_notices.h"

#include <mutex>
#include <utility>

#include "base/fatal.h"
#include "base/named_thread.h"

namespace quorin::ops {
namespace {

template <typename T>
struct LockedQueue {
  std::mutex mutex;
  std::vector<T> items;

  void push(T item) {
    std::lock_guard lock(mutex);
    items.push_back(std::move(item));
  }
  std::vector<T> take() {
    std::lock_guard lock(mutex);
    // Swaps in an empty vector under the lock, so an outcome pushed meanwhile lands either in this
    // batch or in the next, never in both.
    return std::exchange(items, {});
  }
};

LockedQueue<SetupOutcome>& setup_queue() {
  static LockedQueue<SetupOutcome> queue;
  return queue;
}

LockedQueue<IntegrationOutcome>& integration_queue() {
  static LockedQueue<IntegrationOutcome> queue;
  return queue;
}

constexpr std::uint8_t kFirstSwitchableIntegration = 4;

}  // namespace

std::vector<SetupOutcome> take_setup_outcomes() { return setup_queue().take(); }
std::vector<IntegrationOutcome> take_integration_outcomes() { return integration_queue().take(); }

void notify_install_done(const std::function<void()>& wake) {
  setup_queue().push(SetupOutcome{SetupRequest::install, kSetupUnavailable});
  if (wake) wake();
}

void notify_uninstall_done(const std::function<void()>& wake) {
  setup_queue().push(SetupOutcome{SetupRequest::uninstall, kSetupUnavailable});
  if (wake) wake();
}

void notify_integration_set(std::uint8_t index, std::uint8_t value, const std::function<void()>& wake) {
  // With a requested value of 1, index 3 is queued as 0 and index 4 as 1.
  const std::uint8_t queued = index >= kFirstSwitchableIntegration ? value : 0;
  integration_queue().push(IntegrationOutcome{index, queued, false});
  if (wake) wake();
}

void start_notifier(const char* thread_name, std::function<void()> body) {
  // A null name picks the unnamed spawn, whose result is reduced to whether it holds a value.
  const bool started = thread_name != nullptr ? base::spawn_detached(thread_name, std::move(body))
                                              : base::spawn_unnamed_detached(std::move(body)).has_value();
  if (!started) base::fatal("failed to spawn thread");
}

}  // namespace quorin::ops
