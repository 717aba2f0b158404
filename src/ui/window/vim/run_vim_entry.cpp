/*
 * Turns a file-view entry into a command and runs it, with the count cleared beforehand so that it
 * cannot carry over to the next key.
 */
#include "ui/window/vim/run_vim_entry.h"

namespace quorin::ui {

std::uint32_t run_vim_entry(VimPendingKeys& pending, std::uint8_t entry,
                            const std::function<void(store::FileCommand)>& run_command) {
  const std::uint16_t count = pending.count;
  pending.count = 0;
  run_command(store::file_view_vim_action(static_cast<store::FileVimEntry>(entry), count, pending.visual));
  return kVimEntryRan;
}

}  // namespace quorin::ui
