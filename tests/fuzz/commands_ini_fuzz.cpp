/*
 * Runs the commands reader on arbitrary store text; only a crash fails.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/commands/commands_ini.h"

QUORIN_FUZZ_HARNESS(commands_ini) {
  if (const auto text = store_text(input)) (void)quorin::store::read_commands_ini(*text);
  return true;
}
