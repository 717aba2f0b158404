#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "store/keys/chord.h"
#include "store/keys/vim_entries.h"

namespace quorin::store {

// The chord that types the character on a US keyboard: a-z on their keys,
// A-Z and the shifted symbols with Shift, space on Space. None for any
// other character (digits among them: they type counts).
std::optional<Chord> chord_typing_vim_key(VimKey key);

// A file-view key that the key map would take.
struct VimKeymapConflict {
  VimKey character = kNoVimKey;
  Chord chord;
  std::uint8_t slot = 0;               // the key-map action bound to the chord
  std::optional<std::uint8_t> entry;  // the file-view entry, when it is a single key
  bool operator==(const VimKeymapConflict&) const = default;
};

// The clashes of the current file-view keys with the current key map: each
// first key once, in entry order. A single key whose own key-map
// equivalent holds the chord does the same thing either way and is no clash.
std::vector<VimKeymapConflict> vim_keymap_conflicts();

}  // namespace quorin::store
