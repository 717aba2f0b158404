#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "preview/requests/preview_state.h"

namespace quorin::preview {

// A texture uploaded for a key: its size is kept, any failure forgotten.
void record_image_preview(PreviewState& state, std::uint64_t key, std::uint32_t width, std::uint32_t height);
// A decode that gave nothing: the key is failed, with the message when it
// holds more than white space.
void record_image_preview_failure(PreviewState& state, std::uint64_t key, const std::optional<std::string>& message);
// Failed pictures and texts are asked for again (an archive's password was
// given). Textures, page counts, stamps and failed sheets stay.
void forget_preview_failures(PreviewState& state);
// Textures the shared cache dropped are decoded again when next needed.
void forget_evicted_keys(PreviewState& state, std::span<const std::uint64_t> keys);
// Every texture the window holds is decoded again when next needed (the
// display scale or the fonts they were made for changed).
void forget_image_previews(PreviewState& state);

// A paged document's page count as far as the window knows it: only for a
// PDF or a file a plug-in previews, and only once a page has rendered.
std::optional<std::uint16_t> cached_page_count(const PreviewState& state, std::string_view path);

// The window's intake of image-family results, in order of arrival: page
// counts are kept, a locked PDF waits for its password, the rest waits in
// pending_images for the frame. `unlocked` hears the path of each result
// that is not locked (the PDF password prompt closes on it). True when any
// result arrived.
bool take_image_results(PreviewState& state, const std::function<void(std::string_view path)>& unlocked = {});

// Uploads a picture as the key's texture; returns the keys the shared cache
// evicted, or none when no texture was made.
using TextureUpload = std::function<std::optional<std::vector<std::uint64_t>>(
    std::uint64_t key, std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba)>;

// The frame's step: every pending result becomes a texture or a failure,
// in order. A buffer that is not exactly width × height × 4 bytes, or an
// upload that makes no texture, is a failure, never a done key without a
// texture. Returns the evicted keys for the application's list.
std::vector<std::uint64_t> apply_pending_images(PreviewState& state, const TextureUpload& upload);

}  // namespace quorin::preview
