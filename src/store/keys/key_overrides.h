#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/keys/chord.h"
#include "store/keys/key_map.h"

namespace quorin::store {

// One "keybind." line of config.ini: an action slot and its chord (unbound
// for "none").
struct KeyOverride {
  std::uint8_t slot = 0;
  Chord chord;
  bool operator==(const KeyOverride&) const = default;
};

// Reads a line whose key began with "keybind.": `name` is the rest of the
// key and must be an action's name exactly, `value` a chord text. None
// otherwise.
std::optional<KeyOverride> parse_key_override(std::string_view name, std::string_view value);

// The config.ini section of the bindings that differ from their defaults:
// a blank line, the section comment, one line per slot in slot order.
// Empty when every binding is its default.
std::string key_override_section(const KeyBindings& bindings);

// Builds the key map from the overrides a file held: the defaults with each
// override written over them, repaired; with none, the defaults.
void apply_key_overrides(std::span<const KeyOverride> overrides);

}  // namespace quorin::store
