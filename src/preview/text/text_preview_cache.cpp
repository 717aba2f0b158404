/*
 * Keeps the loaded text previews of a window and decides when to read more of a file and which
 * entries to drop. wants_next_text_chunk says whether a continuation is due, next_text_chunk_job
 * marks the entry as loading and describes the read, and apply_text_result takes the outcome back
 * in. Storing a fresh entry enforces a limit on the number of entries, and each applied chunk is
 * followed by a trim to a byte budget. Both report the evicted keys to the caller. All state lives
 * in TextPreviewFields, where text_use_order runs from the first key to evict to the last.
 */
#include "preview/text/text_preview_cache.h"

#include <algorithm>
#include <cmath>

#include "preview/text/text_view_rows.h"

namespace quorin::preview {

namespace {

// Reading on starts when fewer than this many loaded rows lie below the view.
constexpr std::uint64_t kRowsAheadToLoad = 251;
// Row height as a multiple of the font size.
constexpr float kLinePitch = 1.3F;
constexpr float kViewPadding = 16.0F;

std::uint64_t line_bytes(const std::vector<std::string>& lines) {
  std::uint64_t total = 0;
  for (const std::string& line : lines) total += line.size();
  return total;
}

std::uint64_t loaded_rows(const TextPreview& entry) {
  // While lines wrap, one line can fill several rows, so the index's total counts instead of the
  // number of lines.
  return entry.wrap_index ? entry.wrap_index->total_rows : entry.lines.size();
}

void apply_continuation(TextPreview& entry, TextPreviewResult& result) {
  entry.total_bytes += line_bytes(result.lines);
  if (entry.wrap_index) {
    // The index has to measure the new lines before the move below empties them.
    for (const std::string& line : result.lines) wrap_index_push_line(*entry.wrap_index, line);
  }
  std::ranges::move(result.lines, std::back_inserter(entry.lines));
  std::ranges::move(result.spans, std::back_inserter(entry.spans));
  entry.more = result.status == kTextMore ? 1 : 0;
  entry.next_offset = result.next_offset;
  entry.syntax_state = result.syntax_state;
  entry.loading = false;
}

// Stores a fresh result's entry; returns the keys that the count limit
// evicted.
std::vector<std::uint64_t> store_fresh(TextPreviewFields& state, TextPreviewResult& result) {
  TextPreview entry;
  entry.more = result.status == kTextMore ? 1 : 0;
  entry.next_offset = result.next_offset;
  entry.total_bytes = line_bytes(result.lines);
  entry.lines = std::move(result.lines);
  entry.spans = std::move(result.spans);
  entry.encoding = result.encoding;
  entry.syntax_state = result.syntax_state;
  const std::uint64_t key = result.key;
  // Must be asked before the insert, after which the key is present in either case.
  const bool replaced = state.text_cache.contains(key);
  state.text_cache.insert_or_assign(key, std::move(entry));
  std::vector<std::uint64_t> evicted;
  // A replaced entry keeps its place in the use order and adds no key, so the count limit cannot
  // be newly exceeded.
  if (replaced) return evicted;
  state.text_use_order.push_back(key);
  while (state.text_use_order.size() > kTextCacheEntries) {
    const std::uint64_t oldest = state.text_use_order.front();
    state.text_use_order.pop_front();
    if (oldest == key) {
      state.text_use_order.push_back(oldest);
      continue;
    }
    state.text_cache.erase(oldest);
    evicted.push_back(oldest);
  }
  return evicted;
}

}  // namespace

std::uint64_t text_cache_bytes(const TextPreviewFields& state) {
  std::uint64_t total = 0;
  for (const auto& [key, entry] : state.text_cache) total += entry.total_bytes;
  return total;
}

bool is_text_in_flight(const TextPreviewFields& state, std::uint64_t key) {
  // A read is pending either under its key here or, for a continuation, through the entry's
  // loading flag.
  if (state.text_in_flight.contains(key)) return true;
  const auto found = state.text_cache.find(key);
  return found != state.text_cache.end() && found->second.loading;
}

bool is_text_done(const TextPreviewFields& state, std::uint64_t key) {
  // A failed key counts as done, so callers can tell it from one that has not been read yet.
  return state.text_cache.contains(key) || state.text_failed.contains(key);
}

std::vector<std::uint64_t> apply_text_result(TextPreviewFields& state, TextPreviewResult result, std::uint64_t budget) {
  const std::uint64_t key = result.key;
  state.text_in_flight.erase(key);
  const auto found = state.text_cache.find(key);
  if (result.status == kTextFailed) {
    // A start offset other than 0 marks a continuation. Its failure keeps the lines already loaded
    // and only ends further loading, while a failed fresh read marks the whole key as failed.
    if (result.start_offset != 0) {
      if (found != state.text_cache.end()) {
        found->second.more = 0;
        found->second.loading = false;
      }
    } else {
      state.text_failed.insert(key);
    }
    return {};
  }
  std::vector<std::uint64_t> evicted;
  if (result.start_offset != 0) {
    // The entry may have been evicted while its continuation was being read; a later chunk alone
    // is no use, so it is dropped.
    if (found == state.text_cache.end()) return {};
    apply_continuation(found->second, result);
  } else {
    evicted = store_fresh(state, result);
  }
  // The entry just stored or extended is spared, or a large chunk could evict itself.
  std::ranges::move(trim_text_preview_cache(state, key, budget), std::back_inserter(evicted));
  return evicted;
}

std::vector<std::uint64_t> trim_text_preview_cache(TextPreviewFields& state, std::optional<std::uint64_t> spare,
                                                   std::uint64_t budget) {
  std::vector<std::uint64_t> evicted;
  std::uint64_t total = text_cache_bytes(state);
  // The last entry stays even when it alone exceeds the budget. With a budget of 100 and entries
  // of 60, 50 and 30, dropping the 60 leaves 80 and ends the loop.
  while (total > budget && state.text_cache.size() >= 2) {
    const auto victim = std::ranges::find_if(state.text_use_order, [&](std::uint64_t key) {
      // An empty spare equals no key, so then only the wanted keys are protected.
      return key != spare && std::ranges::find(state.text_wanted, key) == state.text_wanted.end() &&
             state.text_cache.contains(key);
    });
    // Everything left is spared or wanted, so the cache stays over budget.
    if (victim == state.text_use_order.end()) break;
    const std::uint64_t key = *victim;
    state.text_use_order.erase(victim);
    const auto entry = state.text_cache.find(key);
    // The size has to be taken off before the erase destroys the entry.
    total -= entry->second.total_bytes;
    state.text_cache.erase(entry);
    evicted.push_back(key);
  }
  return evicted;
}

bool wants_next_text_chunk(const TextPreviewFields& state, std::uint64_t key, const TextViewport& viewport) {
  const auto found = state.text_cache.find(key);
  if (found == state.text_cache.end()) return false;
  const TextPreview& entry = found->second;
  if (entry.more != 1 || entry.loading || state.text_in_flight.contains(key)) return false;
  const std::uint64_t rows = loaded_rows(entry);
  if (rows >= kMaxPreviewRows || entry.total_bytes >= kMaxPreviewBytes) return false;
  // A search needs text beyond the view, so it keeps loading wherever the view is scrolled, up to
  // the row and byte limits above.
  if (viewport.searching) return true;
  const float pitch = kLinePitch * viewport.font_size;
  // Rows from the top of the text to the bottom of the view. Font size 10 gives a pitch of 13; a
  // height of 406 scrolled by 255 gives 645 / 13, rounded up to 50. With 300 rows loaded 250 lie
  // below, and more is wanted; with 301 it is not.
  const double shown =
      pitch > 0.0F ? std::ceil((std::max(0.0F, viewport.view_height - kViewPadding) + viewport.scroll) / pitch) : 0.0;
  const auto visible_end = static_cast<std::uint64_t>(std::max(0.0, shown));
  // The comparison keeps the unsigned subtraction from wrapping when the view reaches past the
  // loaded rows.
  const std::uint64_t below = rows > visible_end ? rows - visible_end : 0;
  return below < kRowsAheadToLoad;
}

std::optional<TextDecodeJob> next_text_chunk_job(TextPreviewFields& state, std::uint64_t key, std::string path) {
  const auto found = state.text_cache.find(key);
  if (found == state.text_cache.end()) return std::nullopt;
  TextPreview& entry = found->second;
  // Makes wants_next_text_chunk refuse a second job until apply_text_result clears the flag.
  // Neither more nor loading is tested here, so that question has to be asked first.
  entry.loading = true;
  // The job carries on with the first chunk's encoding and the last chunk's colouring state, so a
  // comment or fence left open continues across the boundary.
  return TextDecodeJob{.path = std::move(path),
                       .key = key,
                       .start_offset = entry.next_offset,
                       .encoding = entry.encoding,
                       .syntax_state = entry.syntax_state};
}

}  // namespace quorin::preview
