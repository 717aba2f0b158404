#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "preview/text/text_chunk_reader.h"
#include "preview/text/text_preview.h"

namespace quorin::preview {

// At most this many text previews are kept per window.
inline constexpr std::size_t kTextCacheEntries = 16;

// The text part of a window's preview state. The stamps map is shared with
// the other preview kinds and lives beside it; every call that evicts an
// entry returns the evicted keys, which the helpers below also remove from
// a stamps map.
struct TextPreviewFields {
  std::unordered_set<std::uint64_t> text_in_flight;
  std::unordered_map<std::uint64_t, TextPreview> text_cache;
  std::unordered_set<std::uint64_t> text_failed;
  std::deque<std::uint64_t> text_use_order;  // oldest at the front
  std::vector<std::uint64_t> text_wanted;    // text keys requested this frame
};

// Sum of `total_bytes` over every entry.
std::uint64_t text_cache_bytes(const TextPreviewFields& state);

// A decode for the key runs: a fresh one, or a continuation of its entry.
bool is_text_in_flight(const TextPreviewFields& state, std::uint64_t key);
// The key has an entry or failed.
bool is_text_done(const TextPreviewFields& state, std::uint64_t key);

// Applies one decoded chunk: a fresh result makes (or replaces) the key's
// entry, a continuation grows it, a failure marks a fresh key failed or
// ends a continuation's loading. Then keeps at most 16 entries (never the
// key just stored) and trims to `budget` bytes sparing this key.
[[nodiscard]] std::vector<std::uint64_t> apply_text_result(TextPreviewFields& state, TextPreviewResult result,
                                                           std::uint64_t budget);

// Evicts the oldest entries until the cache fits `budget` bytes, keeping at
// least one entry, the `spare` key and every key wanted this frame.
[[nodiscard]] std::vector<std::uint64_t> trim_text_preview_cache(TextPreviewFields& state,
                                                                 std::optional<std::uint64_t> spare,
                                                                 std::uint64_t budget);

template <typename StampMap>
void apply_text_result(TextPreviewFields& state, StampMap& stamps, TextPreviewResult result, std::uint64_t budget) {
  for (const std::uint64_t key : apply_text_result(state, std::move(result), budget)) stamps.erase(key);
}

template <typename StampMap>
void trim_text_preview_cache(TextPreviewFields& state, StampMap& stamps, std::optional<std::uint64_t> spare,
                             std::uint64_t budget) {
  for (const std::uint64_t key : trim_text_preview_cache(state, spare, budget)) stamps.erase(key);
}

// What the view knows of a shown text preview when it decides whether to
// read on.
struct TextViewport {
  float view_height = 0.0F;
  float scroll = 0.0F;     // vertical scroll in pixels
  float font_size = 0.0F;  // the preview font size
  // The find bar is open on this pane, searching this file's text preview
  // with a non-empty query: loading goes on chunk after chunk.
  bool searching = false;
};

// Whether the view should ask for the next chunk: more is there, nothing is
// loading, the limits are not reached, and the view is within 250 rows of
// the end of what is loaded (or a search wants the rest).
bool wants_next_text_chunk(const TextPreviewFields& state, std::uint64_t key, const TextViewport& viewport);

// Marks the key's entry as loading and gives the job that reads its next
// chunk; none without an entry.
std::optional<TextDecodeJob> next_text_chunk_job(TextPreviewFields& state, std::uint64_t key, std::string path);

}  // namespace quorin::preview
