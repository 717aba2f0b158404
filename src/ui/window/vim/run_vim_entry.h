#pragma once

#include <cstdint>
#include <functional>

#include "store/keys/file_command.h"
#include "ui/window/state/vim_pending_keys.h"

namespace quorin::ui {

// An entry of the file view's table was carried out.
inline constexpr std::uint32_t kVimEntryRan = 315;

// Carries out a file-view entry: takes the count (and clears it), turns the
// entry into its file-view command and hands that on.
std::uint32_t run_vim_entry(VimPendingKeys& pending, std::uint8_t entry,
                            const std::function<void(store::FileCommand)>& run_command);

}  // namespace quorin::ui
