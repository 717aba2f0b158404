#pragma once

#include <cstdint>

#include "platform/window/key_codes.h"

namespace quorin::store {

// What a chord is pressed with.
enum class ChordInput : std::uint16_t {
  LeftButton = 0,
  RightButton = 1,
  MiddleButton = 2,
  BackButton = 3,
  ForwardButton = 4,
  OtherButton = 5,  // code numbers the button
  Key = 6,          // code is a key code
  Wheel = 8,        // code 0 vertical, 1 horizontal
  None = 0xFFFF,    // no chord: the slot is unbound
};

// A key, a mouse button or a wheel direction with the modifiers held.
// Physical Control is ctrl, Alt is opt, Super is cmd.
struct Chord {
  ChordInput input = ChordInput::None;
  std::uint16_t code = 0;
  std::uint8_t ctrl = 0;
  std::uint8_t shift = 0;
  std::uint8_t opt = 0;
  std::uint8_t cmd = 0;

  bool bound() const { return input != ChordInput::None; }
  bool is_key() const { return input == ChordInput::Key; }
  bool is_wheel() const { return input == ChordInput::Wheel; }
  bool is_button() const { return input <= ChordInput::OtherButton; }
  bool has_modifier() const { return (ctrl | shift | opt | cmd) != 0; }
  // The key code of a key chord (the low byte of code).
  platform::KeyCode key() const { return static_cast<platform::KeyCode>(code & 0xFF); }
};
static_assert(sizeof(Chord) == 8);

// Two unbound chords are equal; bound ones when the modifiers and the input
// match: kind and code byte for keys and the wheel, kind alone for the five
// named buttons, kind and number for other buttons.
bool operator==(const Chord& a, const Chord& b);

// The same mouse button (kind, and number for an other button); modifiers
// do not count.
bool same_button(const Chord& a, const Chord& b);

// The four modifier flags of a window modifier word (Shift 0x4, Control
// 0x20, Alt 0x100, Super 0x800) on an otherwise empty chord.
Chord chord_modifiers(std::uint32_t modifiers);

// A key chord; NumpadEnter becomes Enter.
Chord chord_from_key(std::uint32_t modifiers, platform::KeyCode key);

// A mouse chord; kind 0-5 as in ChordInput, the number counts only for an
// other button.
Chord chord_from_button(std::uint32_t modifiers, std::uint16_t kind, std::uint16_t number);

// A wheel chord: horizontal when the sideways movement dominates.
Chord chord_from_wheel(std::uint32_t modifiers, bool horizontal);

// NumpadEnter becomes Enter; anything else stays as it is.
Chord normalize_chord(Chord chord);

// A chord with its modifiers dropped.
Chord without_modifiers(Chord chord);

}  // namespace quorin::store
