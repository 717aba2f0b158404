#pragma once

#include <cstdint>

#include "preview/preview_request.h"
#include "preview/preview_state.h"

namespace quorin::preview {

enum class ScheduleOutcome : std::uint8_t {
  Started,
  Dropped,       // locked, in flight, done, or no slot or lease free
  StartFailed,   // the thread did not start; nothing stays taken
  NotScheduled,  // a kind whose reader is not wired here yet
};

// Takes one request of the frame: drops it, or marks its key in flight and
// starts one decode for it.
ScheduleOutcome schedule_preview_decode(PreviewState& state, const PreviewRequest& request);

bool is_preview_in_flight(const PreviewState& state, std::uint64_t key, PreviewKind kind);
bool is_preview_done(const PreviewState& state, std::uint64_t key, PreviewKind kind);

}  // namespace quorin::preview
