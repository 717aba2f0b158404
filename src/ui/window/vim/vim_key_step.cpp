/*
 * Feeds one key at a time through a small state machine whose whole memory is the pending count
 * and first key. A waiting first key is settled before the new key is tried as a digit, a sequence
 * start or a single key. Escape clears that memory first and visual mode only on a later press.
 */
#include "ui/window/vim/vim_key_step.h"

#include <algorithm>
#include <optional>

#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"

namespace quorin::ui {

namespace {

std::optional<std::uint16_t> digit_value(store::VimKey key) {
  if (key < '0' || key > '9') return std::nullopt;
  return static_cast<std::uint16_t>(key - '0');
}

}  // namespace

std::uint32_t vim_key_step(VimPendingKeys& pending, store::VimScope scope, store::VimKey key, const RunVimEntry& run) {
  const store::VimKeyPairs pairs = store::vim_key_pairs(scope);
  const std::optional<char32_t> first = pending.key;
  // Cleared before the entry runs, so a finished or failed sequence cannot catch the next key too.
  pending.key.reset();
  if (first) {
    if (const auto entry = store::find_vim_key_pair(pairs, static_cast<store::VimKey>(*first), key)) {
      return run(pending, *entry);
    }
    pending.count = 0;
    return kVimSequenceUnbound;
  }
  if (const auto digit = digit_value(key)) {
    if (*digit == 0 && pending.count == 0) return kVimNotAKey;
    // Computed in 32 bits: 9999 followed by 9 gives 99999, which is capped before it is narrowed
    // to 16.
    pending.count = static_cast<std::uint16_t>(std::min<std::uint32_t>(pending.count * 10u + *digit, kVimCountCap));
    return kVimKeyTaken;
  }
  if (store::vim_key_starts_sequence(pairs, key)) {
    pending.key = static_cast<char32_t>(key);
    return kVimKeyTaken;
  }
  if (const auto entry = store::find_vim_single_key(pairs, key)) return run(pending, *entry);
  pending.count = 0;
  return kVimNotAKey;
}

std::uint32_t vim_escape_pending(VimPendingKeys& pending) {
  if (pending.pending()) {
    pending.key.reset();
    pending.count = 0;
    return kVimPendingCleared;
  }
  if (!pending.visual) return kVimNothingPending;
  pending.visual = false;
  return kVimVisualLeft;
}

}  // namespace quorin::ui
