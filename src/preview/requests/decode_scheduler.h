#pragma once

#include <cstdint>
#include <string_view>

#include "preview/requests/preview_request.h"
#include "preview/requests/preview_state.h"

namespace quorin::preview {

enum class ScheduleOutcome : std::uint8_t {
  Started,
  Dropped,       // locked, in flight, done, or no slot or lease free
  StartFailed,   // the thread did not start; nothing stays taken
};

// Takes one request of the frame: drops it, or marks its key in flight and
// starts one decode for it.
ScheduleOutcome schedule_preview_decode(PreviewState& state, const PreviewRequest& request);

bool is_preview_in_flight(const PreviewState& state, std::uint64_t key, PreviewKind kind);
bool is_preview_done(const PreviewState& state, std::uint64_t key, PreviewKind kind);

// Starts the decode of one text chunk: a fresh read (offset 0, no encoding,
// state 0) or the next chunk of a cached preview. True when it started.
bool start_text_decode(PreviewState& state, TextDecodeJob job);

// The view's step for a shown text preview: when the continuation rule
// wants the next chunk, marks the entry loading and starts its decode.
// True when a decode started.
bool continue_text_preview(PreviewState& state, std::uint64_t key, std::string_view path,
                           const TextViewport& viewport);

}  // namespace quorin::preview
