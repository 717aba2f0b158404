/*
 * Runs the shellext table reader on arbitrary store text, discarding the table.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/shellext/shellext_ini.h"

QUORIN_FUZZ_HARNESS(shellext_ini) {
  if (const auto text = store_text(input)) (void)quorin::store::read_shellext_table(*text);
  return true;
}
