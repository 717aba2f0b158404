#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/window/key_codes.h"
#include "platform/window/window_event.h"

namespace quorin::platform {

// Where a pressed key sits: one of the named key codes, or a key the list
// does not name, kept by its native number only to compare it with another
// press.
struct PhysicalKey {
  enum class Kind : std::uint16_t {
    Code,         // value is a KeyCode
    SdlScancode,  // an SDL scancode no key code stands for
    SdlKeycode,   // no scancode at all: the layout's key symbol
  };
  Kind kind = Kind::Code;
  std::uint32_t value = 0;

  static PhysicalKey of(KeyCode code) { return {Kind::Code, static_cast<std::uint32_t>(code)}; }
  std::optional<KeyCode> code() const {
    if (kind != Kind::Code) return std::nullopt;
    return static_cast<KeyCode>(value);
  }
  // Same key code, or the same kind of native number with the same value.
  bool operator==(const PhysicalKey&) const = default;
};

// One key event as the key handlers see it. Modifiers are not part of it:
// handlers read the window's modifier state when they handle the key.
struct KeyInput {
  PhysicalKey physical_key;
  std::int32_t logical_key = 0;     // the key in the current layout (SDL keycode)
  std::optional<std::string> text;  // what the press typed; none when nothing
  bool released = false;
  bool repeat = false;
  bool ime_process = false;  // the input method consumed the press
};

KeyInput key_input_from(const ev::KeyboardInput& event);

}  // namespace quorin::platform
