/*
 * Moves finished text and sheet results from the window's channels into its preview state. Text
 * takes two steps: take_text_results only queues chunks, and apply_pending_texts stores them
 * later, while a sheet is stored as it is taken. In both paths accept_landing decides by key and
 * path whether the result is still applied. Keys evicted from the text cache go through
 * forget_key.
 */
#include "preview/text/text_sheet_records.h"

#include <utility>

#include "preview/requests/key_owners.h"
#include "store/settings/derived_settings.h"

namespace quorin::preview {

bool take_text_results(PreviewState& state) {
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
    if (!accept_landing(state, result->key, result->path)) {
      state.sheet_in_flight.erase(result->key);
      continue;
    }
    apply_sheet_result(state, std::move(*result));
  }
  return any;
}

void apply_pending_texts(PreviewState& state) {
  if (state.pending_texts.empty()) return;
  const std::uint64_t budget = store::text_cache_budget();
  // The queue is emptied before the loop, so each chunk is applied once.
  std::vector<TextPreviewResult> pending = std::exchange(state.pending_texts, {});
  for (TextPreviewResult& result : pending) {
    if (!accept_landing(state, result.key, result.path)) {
      // A refused result still ends its decode; otherwise the key would stay marked as in flight.
      state.text_in_flight.erase(result.key);
      continue;
    }
    for (const std::uint64_t key : apply_text_result(state, std::move(result), budget)) forget_key(state, key);
  }
}

void note_wanted_texts(PreviewState& state, const std::vector<PreviewRequest>& requests) {
  state.text_wanted.clear();
  for (const PreviewRequest& request : requests) {
    if (request.kind == PreviewKind::Text) state.text_wanted.push_back(request.key);
  }
}

void trim_text_previews(PreviewState& state, std::optional<std::uint64_t> spare) {
  for (const std::uint64_t key : trim_text_preview_cache(state, spare, store::text_cache_budget())) {
    forget_key(state, key);
  }
}

}  // namespace quorin::preview
