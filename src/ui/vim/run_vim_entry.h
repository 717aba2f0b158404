#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "store/keys/action.h"
#include "store/keys/vim_entries.h"
#include "ui/vim/vim_pending_keys.h"

namespace quorin::ui {

// An entry of the file view's table was carried out.
inline constexpr std::uint32_t kVimEntryRan = 315;

// The bindable action a file-view entry stands for (the cursor and jump
// moves extend the selection in visual mode); none for entries without one.
std::optional<store::Action> file_vim_entry_action(store::FileVimEntry entry, bool visual);

// Carries out a file-view entry: takes the count (1 when none, at most
// 9999) and runs the entry's action that many times for the moves, once
// otherwise. VisualToggle flips visual mode; the cursor, jump, check and
// match entries leave it as it is and every other entry ends it.
std::uint32_t run_vim_entry(VimPendingKeys& pending, std::uint8_t entry,
                            const std::function<void(store::Action)>& run_action);

}  // namespace quorin::ui
