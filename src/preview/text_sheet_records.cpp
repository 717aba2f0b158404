/*
 * Passes decoded text and sheets from the window's channels to its preview state. Text chunks are
 * queued first and applied together later, under one budget read for the whole batch; sheets are
 * applied while the channel is drained. Storing and trimming text both hand over the stamps map,
 * so an evicted key loses its stamp in the same call.
 */
#include "preview/text_sheet_records.h"

#include <utility>

#include "store/settings/derived_settings.h"

namespace quorin::preview {

bool take_text_results(PreviewState& state) {
  // A state without a channel reports that nothing arrived.
  if (!state.text_results) return false;
  bool any = false;
  while (auto result = state.text_results->try_recv()) {
    any = true;
    state.pending_texts.push_back(std::move(*result));
  }
  return any;
}

bool take_sheet_results(PreviewState& state) {
  if (!state.sheet_results) return false;
  bool any = false;
  while (auto result = state.sheet_results->try_recv()) {
    any = true;
    apply_sheet_result(state, std::move(*result));
  }
  return any;
}

void apply_pending_texts(PreviewState& state) {
  if (state.pending_texts.empty()) return;
  const std::uint64_t budget = store::text_cache_budget();
  // Takes the whole batch out first, leaving an empty queue for later arrivals.
  std::vector<TextPreviewResult> pending = std::exchange(state.pending_texts, {});
  for (TextPreviewResult& result : pending) apply_text_result(state, state.stamps, std::move(result), budget);
}

void note_wanted_texts(PreviewState& state, const std::vector<PreviewRequest>& requests) {
  state.text_wanted.clear();
  for (const PreviewRequest& request : requests) {
    if (request.kind == PreviewKind::Text) state.text_wanted.push_back(request.key);
  }
}

void trim_text_previews(PreviewState& state, std::optional<std::uint64_t> spare) {
  trim_text_preview_cache(state, state.stamps, spare, store::text_cache_budget());
}

}  // namespace quorin::preview
