/*
 * Holds the one plug-in table of the process and moves it between memory and plugins.ini. Loading
 * replaces the table with the parsed file; saving hands the store's dirty flag and a function that
 * produces the text to save_when_dirty.
 */
#include "store/plugins/shared_plugin_states.h"

#include "store/app_data.h"
#include "store/dirty_save.h"
#include "store/plugins/plugins_ini.h"

namespace quorin::store {

RevisedStore<PluginStateTable>& shared_plugin_states() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new RevisedStore<PluginStateTable>();
  return *value;
}

bool plugin_states_dirty() { return shared_plugin_states().dirty(); }

void load_plugin_states() {
  shared_plugin_states().replace(read_plugin_states(read_app_file_by_lines(kPluginsFileName).value_or(std::string())));
}

std::expected<void, std::string> save_plugin_states() {
  RevisedStore<PluginStateTable>& store = shared_plugin_states();
  return save_when_dirty(store.dirty_flag(), "save_plugin_states", kPluginsFileName, [&store] {
    // The text is built within the store's read call and returned by value, so no reference to the
    // table outlasts that call.
    return store.read([](const PluginStateTable& table) { return plugin_states_text(table); });
  });
}

void reset_plugin_states_for_tests() { shared_plugin_states().replace({}); }

}  // namespace quorin::store
