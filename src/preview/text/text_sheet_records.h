#pragma once

#include <vector>

#include "preview/requests/preview_request.h"
#include "preview/requests/preview_state.h"

namespace quorin::preview {

// The window's intake of text chunks: they wait in pending_texts for the
// next frame. True when any arrived.
bool take_text_results(PreviewState& state);

// The window's intake of sheets: each is stored (or its key failed) as it
// arrives. True when any arrived.
bool take_sheet_results(PreviewState& state);

// The frame's step: every pending chunk is applied in order; an evicted
// text preview loses its stamp, so it is read again when next needed.
void apply_pending_texts(PreviewState& state);

// The frame's keys of text requests, which trimming spares.
void note_wanted_texts(PreviewState& state, const std::vector<PreviewRequest>& requests);

// After the frame's requests: the text cache is trimmed to its budget,
// sparing the texts this frame wants. With `spare`, that key is kept too.
void trim_text_previews(PreviewState& state, std::optional<std::uint64_t> spare = std::nullopt);

}  // namespace quorin::preview
