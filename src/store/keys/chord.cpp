#include "store/keys/chord.h"

#include "platform/window/window_event.h"

namespace quorin::store {

bool operator==(const Chord& a, const Chord& b) {
  if (!a.bound() || !b.bound()) return a.bound() == b.bound();
  if (a.ctrl != b.ctrl || a.shift != b.shift || a.opt != b.opt || a.cmd != b.cmd) return false;
  if (a.input != b.input) return false;
  switch (a.input) {
    case ChordInput::Key:
    case ChordInput::Wheel: return (a.code & 0xFF) == (b.code & 0xFF);
    case ChordInput::OtherButton: return a.code == b.code;
    default: return true;
  }
}

bool same_button(const Chord& a, const Chord& b) {
  return a.is_button() && b.is_button() && without_modifiers(a) == without_modifiers(b);
}

Chord chord_modifiers(std::uint32_t modifiers) {
  Chord chord;
  chord.ctrl = (modifiers & platform::kModControl) != 0;
  chord.shift = (modifiers & platform::kModShift) != 0;
  chord.opt = (modifiers & platform::kModOption) != 0;
  chord.cmd = (modifiers & platform::kModCommand) != 0;
  return chord;
}

Chord chord_from_key(std::uint32_t modifiers, platform::KeyCode key) {
  Chord chord = chord_modifiers(modifiers);
  chord.input = ChordInput::Key;
  chord.code = static_cast<std::uint16_t>(key);
  return normalize_chord(chord);
}

Chord chord_from_button(std::uint32_t modifiers, std::uint16_t kind, std::uint16_t number) {
  Chord chord = chord_modifiers(modifiers);
  chord.input = static_cast<ChordInput>(kind <= 5 ? kind : 5);
  chord.code = chord.input == ChordInput::OtherButton ? number : 0;
  return chord;
}

Chord chord_from_wheel(std::uint32_t modifiers, bool horizontal) {
  Chord chord = chord_modifiers(modifiers);
  chord.input = ChordInput::Wheel;
  chord.code = horizontal ? 1 : 0;
  return chord;
}

Chord normalize_chord(Chord chord) {
  if (chord.is_key() && chord.key() == platform::KeyCode::NumpadEnter) {
    chord.code = static_cast<std::uint16_t>(platform::KeyCode::Enter);
  }
  return chord;
}

Chord without_modifiers(Chord chord) {
  chord.ctrl = chord.shift = chord.opt = chord.cmd = 0;
  return chord;
}

}  // namespace quorin::store
