#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "preview/requests/preview_state.h"

namespace quorin::preview {

// A frame's request pass starts: keys asked for from now on are in use
// this frame.
void begin_request_round(PreviewState& state);

// What a request may do with its key.
enum class KeyClaim : std::uint8_t {
  Free,  // the key keeps nothing of another file
  Held,  // another file's decode runs under the key, or it was asked for
         // this frame: the request waits
};

// A request for `path` asks for its key. A key kept for another file that
// no decode runs for and that was not asked for this frame is cleared for
// the newcomer: its picture, text, sheet, failure and stamp go. A key
// asked for by its own file is marked as in use this round.
KeyClaim claim_key(PreviewState& state, std::uint64_t key, std::string_view path);

// A decode for `path` started under the key.
void set_key_owner(PreviewState& state, std::uint64_t key, std::string_view path);

// Whether a result decoded from `path` may be kept under its key: the key
// was asked for that path, or for none (it then becomes that path's).
bool accept_landing(PreviewState& state, std::uint64_t key, std::string_view path);

// What was kept under the key went: its stamp and, unless a decode for it
// still runs, its owner are forgotten.
void forget_key(PreviewState& state, std::uint64_t key);

// Whether what is kept under the key was made from `path`. No allocation.
bool key_belongs_to(const PreviewState& state, std::uint64_t key, std::string_view path);

// The lookups of the painters: a texture, a text or a sheet kept under the
// key, only when it was made from `path`.
std::optional<ImageSize> shown_image(const PreviewState& state, std::uint64_t key, std::string_view path);
const TextPreview* shown_text(const PreviewState& state, std::uint64_t key, std::string_view path);
const SheetPreview* shown_sheet(const PreviewState& state, std::uint64_t key, std::string_view path);

}  // namespace quorin::preview
