#pragma once

#include <expected>
#include <string>
#include <utility>

#include "store/plugins/plugin_states.h"
#include "store/revised_store.h"

namespace quorin::store {

// The process-wide plug-in states, empty (every plug-in enabled) until
// start-up loads plugins.ini, which it does before the plug-in registry is
// built so the registry always sees them.
RevisedStore<PluginStateTable>& shared_plugin_states();

template <class Read>
decltype(auto) read_plugin_state_table(Read&& read) {
  return shared_plugin_states().read(std::forward<Read>(read));
}

// Runs `change` under the write lock; plugins.ini is owed when the table's
// revision moved.
template <class Change>
decltype(auto) change_plugin_states(Change&& change) {
  return shared_plugin_states().change(std::forward<Change>(change));
}

bool plugin_states_dirty();

// Replaces the states by the content of plugins.ini (none when the file is
// absent or unreadable), clean.
void load_plugin_states();

// Writes plugins.ini when the states changed since the last save. A failed
// write stays owed and is logged to the exit log.
std::expected<void, std::string> save_plugin_states();

// Tests: no states, clean.
void reset_plugin_states_for_tests();

}  // namespace quorin::store
