/*
 * Carries finished image-family decodes from the result channel into the window's state.
 * take_image_results drains the channel into pending_images, and apply_pending_images later checks
 * each result's owner and buffer, uploads it and records a size or a failure. The two record
 * functions keep a key from being both sized and failed, and both take it out of image_in_flight.
 * The forget functions drop such records so that the key can be asked for again.
 */
#include "preview/requests/image_records.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "fs/locations/path_hash.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/key_owners.h"

namespace quorin::preview {

namespace {

bool blank(const std::string& text) {
  // An empty text counts as blank. The unsigned char parameter matters, because std::isspace is
  // undefined for negative values.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void record_image_preview(PreviewState& state, std::uint64_t key, std::uint32_t width, std::uint32_t height) {
  state.image_in_flight.erase(key);
  state.image_failed.erase(key);
  state.image_messages.erase(key);
  state.image_sizes[key] = ImageSize{width, height};
}

void record_image_preview_failure(PreviewState& state, std::uint64_t key, const std::optional<std::string>& message) {
  state.image_in_flight.erase(key);
  state.image_sizes.erase(key);
  state.image_failed.insert(key);
  if (message && !blank(*message)) {
    state.image_messages[key] = *message;
  } else {
    // Without this a message from an earlier failure would stay attached to the new one.
    state.image_messages.erase(key);
  }
}

void forget_preview_failures(PreviewState& state) {
  state.image_failed.clear();
  state.image_messages.clear();
  // Sheet failures stay: only a changed file is read again.
  state.text_failed.clear();
}

void forget_evicted_keys(PreviewState& state, std::span<const std::uint64_t> keys) {
  for (const std::uint64_t key : keys) {
    state.image_sizes.erase(key);
    forget_key(state, key);
  }
}

void forget_image_previews(PreviewState& state) {
  // The keys are copied first because forget_evicted_keys erases from image_sizes, which must not
  // happen while that map is being walked.
  std::vector<std::uint64_t> keys;
  keys.reserve(state.image_sizes.size());
  for (const auto& [key, size] : state.image_sizes) keys.push_back(key);
  forget_evicted_keys(state, keys);
}

std::optional<std::uint16_t> cached_page_count(const PreviewState& state, std::string_view path) {
  if (!is_pdf_or_previewable(path)) return std::nullopt;
  const auto it = state.page_counts.find(fs::path_hash(path));
  // Two paths can share a hash, so the stored path decides whether the count is this file's.
  if (it == state.page_counts.end() || it->second.path != path) return std::nullopt;
  return it->second.count;
}

bool take_image_results(PreviewState& state, const std::function<void(std::string_view path)>& unlocked) {
  if (!state.image_results) return false;
  bool any = false;
  while (auto result = state.image_results->try_recv()) {
    any = true;
    const std::uint64_t hash = fs::path_hash(result->path);
    // Kept before the locked test and before any upload, so a count is known even if the picture
    // later fails.
    if (result->page_count) state.page_counts[hash] = PageCount{.path = result->path, .count = *result->page_count};
    if (result->locked) {
      const auto it = state.pdf_passwords.find(hash);
      const bool had_password = it != state.pdf_passwords.end() && std::holds_alternative<PdfPassword>(it->second);
      state.pdf_passwords[hash] = PdfLocked{.wrong_password = had_password};
      // Neither done nor failed: a new password leads to a new decode.
      state.image_in_flight.erase(result->key);
      continue;
    }
    if (unlocked) unlocked(result->path);
    state.pending_images.push_back(std::move(*result));
  }
  return any;
}

std::vector<std::uint64_t> apply_pending_images(PreviewState& state, const TextureUpload& upload) {
  std::vector<std::uint64_t> evicted;
  // Emptying the list up front means a result added during an upload waits for the next call.
  std::vector<ImagePreviewResult> pending = std::exchange(state.pending_images, {});
  for (ImagePreviewResult& result : pending) {
    if (!accept_landing(state, result.key, result.path)) {
      // Decoded for a file that no longer owns the key: it shows nowhere.
      state.image_in_flight.erase(result.key);
      continue;
    }
    // Width is widened before multiplying, so 65536 by 65536 does not wrap to 0 in 32 bits. A 2 by
    // 3 picture must hold exactly 24 bytes.
    const bool fits = result.pixels && result.width > 0 && result.height > 0 &&
                      result.pixels->size() == std::size_t{result.width} * result.height * 4;
    if (!fits) {
      record_image_preview_failure(state, result.key, result.message);
      continue;
    }
    // An empty list means a texture was made and nothing evicted; only nullopt, also the outcome
    // without an upload function, means failure.
    const auto dropped = upload ? upload(result.key, result.width, result.height, *result.pixels) : std::nullopt;
    if (!dropped) {
      record_image_preview_failure(state, result.key, std::nullopt);
      continue;
    }
    // The evicted keys are only collected here: their sizes stay recorded until
    // forget_evicted_keys is given them.
    evicted.insert(evicted.end(), dropped->begin(), dropped->end());
    record_image_preview(state, result.key, result.width, result.height);
  }
  return evicted;
}

}  // namespace quorin::preview
