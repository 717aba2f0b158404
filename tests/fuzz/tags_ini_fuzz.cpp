/*
 * Runs the tags reader on arbitrary store text, ignoring its result.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/tags/tags_ini.h"

QUORIN_FUZZ_HARNESS(tags_ini) {
  if (const auto text = store_text(input)) (void)quorin::store::read_tags_ini(*text);
  return true;
}
