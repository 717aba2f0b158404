/*
 * Runs the activity log reader on arbitrary store text; its result is dropped.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/activity/activity_ini.h"

QUORIN_FUZZ_HARNESS(activity_ini) {
  if (const auto text = store_text(input)) (void)quorin::store::read_activity_log(*text, 64);
  return true;
}
