/*
 * Parses arbitrary store text with a fixed second argument, so replays are repeatable.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/dirstats/dirstats_ini.h"

QUORIN_FUZZ_HARNESS(dirstats_ini) {
  if (const auto text = store_text(input)) (void)quorin::store::parse_dir_stats(*text, 0x0123456789abcdefULL);
  return true;
}
