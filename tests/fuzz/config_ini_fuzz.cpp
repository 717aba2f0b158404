/*
 * Runs the config parser on arbitrary text and ignores the result.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/config/config_ini.h"

QUORIN_FUZZ_HARNESS(config_ini) {
  if (const auto text = store_text(input)) (void)quorin::store::parse_config(*text);
  return true;
}
