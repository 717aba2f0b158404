/*
 * Adds frame times to one count shared by the process until a hint condition or the limit sets
 * `done`, after which calls change nothing.
 */
#include "ui/kit/paint/quick_look_hint_time.h"

namespace quorin::ui {

namespace {

constexpr double kCountLimitMs = 60'000;
constexpr double kMarkStepMs = 3'000;

}  // namespace

QuickLookHintTime& quick_look_hint_time() {
  static QuickLookHintTime time;
  return time;
}

void advance_quick_look_hint_time(QuickLookHintTime& time, float dt, bool hint_condition) {
  if (time.done) return;
  if (hint_condition) {
    time.done = true;
    return;
  }
  time.counted_ms += static_cast<double>(dt) * 1000.0;
  if (time.counted_ms > kCountLimitMs) {
    time.done = true;
    return;
  }
  // The mark takes the count itself, not a multiple of 3 s: with 16-ms frames it goes from 16 to
  // 3024.
  if (!time.last_mark_ms || time.counted_ms - *time.last_mark_ms >= kMarkStepMs) time.last_mark_ms = time.counted_ms;
}

}  // namespace quorin::ui
