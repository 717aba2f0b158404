#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/window/key_codes.h"
#include "platform/window/key_input.h"
#include "platform/window/window_event.h"

namespace quorin::testing {

// Short names for the modifier flags the key tests combine into chords.
inline constexpr std::uint32_t kCtrl = platform::kModControl;
inline constexpr std::uint32_t kShift = platform::kModShift;
inline constexpr std::uint32_t kAlt = platform::kModOption;
inline constexpr std::uint32_t kSuper = platform::kModCommand;

// A key press of the physical key, typing `text` when given.
inline platform::KeyInput press(platform::KeyCode code, std::string text = {}) {
  platform::KeyInput key;
  key.physical_key = platform::PhysicalKey::of(code);
  if (!text.empty()) key.text = std::move(text);
  return key;
}

}  // namespace quorin::testing
