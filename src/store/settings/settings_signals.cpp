/*
 * Tracks changes in three process-wide atomics: a dirty flag that is swapped out when saving, and
 * two counters that only grow between resets.
 */
#include "store/settings/settings_signals.h"

#include <atomic>

#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

constinit std::atomic<bool> g_dirty{false};
constinit std::atomic<std::uint64_t> g_generation{0};
constinit std::atomic<std::uint64_t> g_theme_generation{0};

}  // namespace

bool settings_dirty() { return g_dirty.load(std::memory_order_acquire); }

// A change marked after the swap leaves the flag set for the next call; a separate load and store
// could erase it.
bool exchange_settings_dirty(bool dirty) { return g_dirty.exchange(dirty, std::memory_order_acq_rel); }

std::uint64_t settings_generation() { return g_generation.load(); }

void mark_settings_changed() {
  g_dirty.store(true, std::memory_order_release);
  g_generation.fetch_add(1);
}

std::uint64_t theme_generation() { return g_theme_generation.load(); }

// Leaves the dirty flag and the general generation untouched.
void bump_theme_generation() { g_theme_generation.fetch_add(1); }

namespace detail {
void reset_settings_signals() {
  g_dirty.store(false);
  g_generation.store(0);
  g_theme_generation.store(0);
}
}  // namespace detail

}  // namespace quorin::store
