#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/key_input.h"

namespace quorin::ui {

// A press of a named key other than a modifier key or F13-F24: what closes
// the layers that close on any key.
bool is_dismissing_key(const platform::KeyInput& key);

// The key's text when it types something: none of Control, Alt and Super
// held, not empty, and no control character (U+0000-U+001F, U+007F-U+009F)
// in it.
std::optional<std::string_view> typed_text(const platform::KeyInput& key, std::uint32_t modifiers);

// The key's text when it is exactly one character (as UTF-8).
std::optional<std::string_view> single_char(const platform::KeyInput& key);

// The key is that named key; the keypad's Enter counts as Enter.
bool is_key(const platform::KeyInput& key, platform::KeyCode code);

}  // namespace quorin::ui
