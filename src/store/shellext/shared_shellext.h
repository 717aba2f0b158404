#pragma once

#include <expected>
#include <string>
#include <utility>

#include "store/revised_store.h"
#include "store/shellext/shellext_table.h"

namespace quorin::store {

// The process-wide table of context-menu extensions, empty until start-up
// loads shellext.ini. Linux has no context-menu extensions of other
// programs, so nothing fills it here; the table and its file stay so that a
// provider of such items can use them.
RevisedStore<ShellExtTable>& shared_shell_extensions();

template <class Read>
decltype(auto) read_shell_extensions(Read&& read) {
  return shared_shell_extensions().read(std::forward<Read>(read));
}

// Runs `change` under the write lock; shellext.ini is owed when the
// table's revision moved.
template <class Change>
decltype(auto) change_shell_extensions(Change&& change) {
  return shared_shell_extensions().change(std::forward<Change>(change));
}

bool shell_extensions_dirty();

// Replaces the table by the content of shellext.ini (empty when the file is
// absent or unreadable), clean.
void load_shell_extensions();

// Writes shellext.ini when the table changed since the last save. A failed
// write stays owed and is logged to the exit log.
std::expected<void, std::string> save_shell_extensions();

// Tests: an empty, clean table.
void reset_shell_extensions_for_tests();

}  // namespace quorin::store
