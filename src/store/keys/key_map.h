#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <utility>

#include "store/keys/action.h"
#include "store/keys/chord.h"

namespace quorin::store {

// One chord per action slot (the slot number is the action's id).
using KeyBindings = std::array<Chord, kActionCount>;

// Why a binding was refused.
enum class KeyBindingRejection : std::uint8_t {
  ReservedButton = 0,   // the button selects or opens the context menu
  RoleNeedsButton = 1,  // a pointer role must stay on a mouse button
  WheelNeedsWheel = 2,  // a wheel gesture must stay on the wheel
  BareWheel = 3,        // the wheel without a modifier scrolls lists
  CannotUnbind = 4,     // a pointer role cannot be unbound
};

// The refusal's message in the UI language.
std::string_view key_binding_rejection_text(KeyBindingRejection rejection);

// The two pointer roles and the three wheel gestures.
bool is_pointer_action(std::uint8_t slot);
bool is_wheel_action(std::uint8_t slot);

// The built-in binding of a slot. Where a binding would use Super on the
// desktop it uses Control, which the desktop leaves to applications.
Chord default_chord(std::uint8_t slot);
KeyBindings default_key_bindings();

// Rules over a table of bindings (pure).

// For a pointer role: its bound button when bound to one, else its
// default's button, as a modifier-free chord.
Chord role_button(const KeyBindings& bindings, std::uint8_t slot);
// Whether the slot may hold the chord; none when it may.
std::optional<KeyBindingRejection> check_key_binding(const KeyBindings& bindings, std::uint8_t slot,
                                                     const Chord& chord);
// The first slot, other than `except`, whose normalised chord equals the
// normalised chord. An unbound chord has no owner.
std::optional<std::uint8_t> find_chord_owner(const KeyBindings& bindings, const Chord& chord,
                                             std::optional<std::uint8_t> except);
// Puts pointer roles back on distinct mouse buttons without modifiers, and
// gives every other slot that fails its check its default (when that passes
// and is free) or no binding.
void repair_key_bindings(KeyBindings& bindings);

// The process-wide key map, built with the defaults on first use. Reads
// take a shared lock, changes an exclusive one for the whole
// check-change-repair sequence. Callers of the changes mark the settings
// changed themselves so that config.ini is written.

Chord key_binding(std::uint8_t slot);
KeyBindings copy_key_map();
bool key_binding_is_default(std::uint8_t slot);
// The lowest slot bound to the chord (after NumpadEnter becomes Enter); with
// none, Shift+F10 and the Menu key give the secondary button's menu.
std::optional<std::uint8_t> action_for_chord(const Chord& chord);
// Binds the chord (a pointer role drops its modifiers); the slot that held
// it before loses it and is given back.
std::expected<std::optional<std::uint8_t>, KeyBindingRejection> set_key_binding(std::uint8_t slot, Chord chord);
std::expected<void, KeyBindingRejection> unbind_key_binding(std::uint8_t slot);
// Replaces the bindings and repairs them.
void set_key_map(const KeyBindings& bindings);
// Bindings and the baseline that key_binding_is_default compares with
// become the defaults.
void reset_key_map();
// Grows with every change of the bindings.
std::uint64_t key_map_revision();

}  // namespace quorin::store
