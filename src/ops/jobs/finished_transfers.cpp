/*
 * Hands finished transfers from the threads that push them to whoever takes them, through one
 * bounded queue behind a mutex. Tokens come from a separate atomic counter.
 */
#include "ops/jobs/finished_transfers.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>

namespace quorin::ops {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<FinishedTransfer> transfers;
};

Queue& queue() {
  static Queue value;
  return value;
}

}  // namespace

std::uint64_t new_selection_token() {
  static std::atomic<std::uint64_t> last{0};
  // fetch_add gives the previous value, so the first token is 1 and the default 0 of a transfer
  // stays distinct. Relaxed order is enough, as just uniqueness matters.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void push_finished_transfer(FinishedTransfer transfer) {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  if (q.transfers.size() >= kMaxFinishedTransfers) q.transfers.pop_front();
  q.transfers.push_back(std::move(transfer));
}

std::vector<FinishedTransfer> take_finished_transfers() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  std::vector<FinishedTransfer> out(std::make_move_iterator(q.transfers.begin()),
                                    std::make_move_iterator(q.transfers.end()));
  q.transfers.clear();
  return out;
}

}  // namespace quorin::ops
