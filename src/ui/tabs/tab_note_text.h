#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::ui {

// A tab's note shows at most this many lines.
inline constexpr std::size_t kTabNoteLines = 3;

// The shorter text a note of `lines` wrapped lines is cut to so that it
// fits about three lines: its first k characters and "…", where
// f = characters × 3 / lines and k = f − 1 (at least 1). None when the note
// already fits. Cuts between characters, never inside one.
std::optional<std::string> cut_tab_note(std::string_view text, std::size_t lines);

}  // namespace quorin::ui
