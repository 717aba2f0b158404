#pragma once

#include <cstdint>
#include <functional>

#include "store/keys/vim_entries.h"
#include "ui/window/state/vim_pending_keys.h"

namespace quorin::ui {

// Results of the vim layer's own steps, in the code space of the commands
// the entries run, so the key handler acts on one number.
inline constexpr std::uint32_t kVimKeyTaken = 56;         // a count digit or a sequence's first key was kept
inline constexpr std::uint32_t kVimSequenceUnbound = 57;  // the two keys are no sequence
inline constexpr std::uint32_t kVimNotAKey = 58;          // the key means nothing here
inline constexpr std::uint32_t kVimPendingCleared = 313;  // Esc dropped a count or a first key
inline constexpr std::uint32_t kVimNothingPending = 314;  // Esc found nothing to drop
inline constexpr std::uint32_t kVimVisualLeft = 269;      // Esc left visual mode

inline constexpr std::uint16_t kVimCountCap = 9999;

// Carries out a table entry the keys completed and gives its outcome code;
// it consumes the count and switches the visual flag where the entry says.
using RunVimEntry = std::function<std::uint32_t(VimPendingKeys& pending, std::uint8_t entry)>;

// One key for the scope's table: it completes a sequence, starts one, runs
// an entry bound to it alone, or adds a digit to the count (capped at 9999;
// a leading 0 is no count).
std::uint32_t vim_key_step(VimPendingKeys& pending, store::VimScope scope, store::VimKey key, const RunVimEntry& run);

// Esc: drops a count or pending first key; else leaves visual mode.
std::uint32_t vim_escape_pending(VimPendingKeys& pending);

}  // namespace quorin::ui
