/*
 * Runs the plugin state reader on arbitrary store text, discarding the states.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/plugins/plugins_ini.h"

QUORIN_FUZZ_HARNESS(plugins_ini) {
  if (const auto text = store_text(input)) (void)quorin::store::read_plugin_states(*text);
  return true;
}
