#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/window/key_input.h"
#include "ui/window/text_routing/text_focus.h"

namespace quorin::ui {

// The desktop clipboard as the editing keys use it: plain text only.
struct TextPasteboard {
  std::function<std::optional<std::string>()> read;
  std::function<void(const std::string&)> write;
};

// Applies an editing key to the kind's field. With Control or Super held:
// A selects all, C copies the selection, X copies it and deletes it, V
// pastes; Backspace and Delete delete, the arrows, Home and End move the
// caret (Shift extends the selection); a key that types text without
// Control, Alt or Super inserts it. Copy and cut take nothing from the
// context menu's search and from a password. True when the field changed.
bool edit_text_input(const TextRouting& r, TextFocusKind kind, const platform::KeyInput& key,
                     std::uint32_t modifiers, const TextPasteboard& pasteboard);

// Whether `edit_text_input` gives the key a meaning in a field (an editing,
// caret or clipboard key, or one that types text), whatever the field holds.
bool is_text_editing_key(const platform::KeyInput& key, std::uint32_t modifiers);

}  // namespace quorin::ui
