#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// A tab's note shows at most this many lines.
inline constexpr std::size_t kTabNoteLines = 3;

// The shorter text a note of `lines` wrapped lines is cut to so that it
// fits about three lines: its first k characters and "…", where
// f = characters × 3 / lines and k = f − 1 (at least 1). None when the note
// already fits. Cuts between characters, never inside one.
std::optional<std::string> cut_tab_note(std::string_view text, std::size_t lines);

// A tab's note shaped at `width` in the UI font; one that takes more than
// three lines is cut (cut_tab_note) and shaped again.
text::TextLayout shape_tab_note(text::FontContext& fonts, std::string_view note, float width);

}  // namespace quorin::ui
