/*
 * Holds the shared real clock, built on the first call.
 */
#include "base/clock.h"

namespace quorin::base {

const Clock& system_clock() {
  static const SystemClock clock;
  return clock;
}

}  // namespace quorin::base
