#pragma once

#include <optional>

#include "platform/window/key_input.h"
#include "store/keys/vim_entries.h"

namespace quorin::ui {

// The one character a key typed, as a vim key; none for a key that typed
// nothing or more than one character.
std::optional<store::VimKey> vim_character(const platform::KeyInput& key);

}  // namespace quorin::ui
