#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/keys/chord.h"

namespace quorin::store {

// A chord as config.ini writes it: "Ctrl+", "Shift+", "Alt+", "Super+" (each
// when held, in that order), then one token: a key name ("KeyT", "Enter",
// "F2"; "Unsupported" for keys without a token), "Mouse:Left" … "Mouse:Forward",
// "Mouse:Other" and the button number, "Wheel:Vertical" or
// "Wheel:Horizontal". An unbound chord is "none".
std::string chord_config_text(const Chord& chord);

// Reads the form above: modifiers in any order, empty pieces skipped, and
// exactly one input token. "none" is the unbound chord. None for anything
// else (an unknown or second input token, no input token, "Unsupported",
// the display words "Opt" and "Cmd").
std::optional<Chord> parse_chord_config_text(std::string_view text);

// The on-screen text: "Ctrl+", "Alt+", "Shift+", "Super+" (in that order),
// then the key's short label (the US character of a symbol key, "A" for
// KeyA, arrows for the arrow keys, "Esc"), else its code name; the UI names
// of the mouse buttons and the wheel. Empty for an unbound chord: callers
// show their own text for it.
std::string chord_label(const Chord& chord);

}  // namespace quorin::store
