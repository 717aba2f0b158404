/*
 * Finds the file-view Vim keys whose chord the key map already holds. vim_keymap_conflicts copies
 * the pairs, turns each first key into a US-keyboard chord through chord_typing_vim_key and looks
 * that chord up with action_for_chord. Nothing is cached, so after a change to either table the
 * result has to be computed again.
 */
#include "store/keys/vim_keymap_conflicts.h"

#include <array>
#include <set>

#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"

namespace quorin::store {
namespace {

using platform::KeyCode;

struct SymbolKey {
  char symbol;
  KeyCode key;
  bool shift;
};

// The digit keys are listed with their shifted symbols alone: '$' gives Digit4 with Shift, while
// '4' matches no row and so has no chord.
constexpr std::array<SymbolKey, 32> kSymbolKeys = {{
    {'`', KeyCode::Backquote, false},    {'~', KeyCode::Backquote, true},     {'!', KeyCode::Digit1, true},
    {'@', KeyCode::Digit2, true},        {'#', KeyCode::Digit3, true},        {'$', KeyCode::Digit4, true},
    {'%', KeyCode::Digit5, true},        {'^', KeyCode::Digit6, true},        {'&', KeyCode::Digit7, true},
    {'*', KeyCode::Digit8, true},        {'(', KeyCode::Digit9, true},        {')', KeyCode::Digit0, true},
    {'-', KeyCode::Minus, false},        {'_', KeyCode::Minus, true},         {'=', KeyCode::Equal, false},
    {'+', KeyCode::Equal, true},         {'[', KeyCode::BracketLeft, false},  {']', KeyCode::BracketRight, false},
    {'\\', KeyCode::Backslash, false},   {'{', KeyCode::BracketLeft, true},   {'}', KeyCode::BracketRight, true},
    {'|', KeyCode::Backslash, true},     {';', KeyCode::Semicolon, false},    {':', KeyCode::Semicolon, true},
    {'\'', KeyCode::Quote, false},       {'"', KeyCode::Quote, true},         {',', KeyCode::Comma, false},
    {'.', KeyCode::Period, false},       {'/', KeyCode::Slash, false},        {'<', KeyCode::Comma, true},
    {'>', KeyCode::Period, true},        {'?', KeyCode::Slash, true},
}};

Chord key_chord(KeyCode key, bool shift) {
  Chord chord;
  chord.input = ChordInput::Key;
  chord.code = static_cast<std::uint16_t>(key);
  chord.shift = shift ? 1 : 0;
  return chord;
}

// Relies on KeyCode numbering the letters consecutively from KeyA: 'c' gives KeyA + 2. The
// argument must be a lowercase letter, so callers fold 'C' to 'c' first and carry the case in the
// shift flag.
KeyCode letter_key(VimKey lower) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::KeyA) + (lower - 'a'));
}

}  // namespace

std::optional<Chord> chord_typing_vim_key(VimKey key) {
  if (key >= 'a' && key <= 'z') return key_chord(letter_key(key), false);
  if (key >= 'A' && key <= 'Z') return key_chord(letter_key(key - 'A' + 'a'), true);
  if (key == kVimSpace) return key_chord(KeyCode::Space, false);
  for (const SymbolKey& s : kSymbolKeys) {
    if (key == static_cast<unsigned char>(s.symbol)) return key_chord(s.key, s.shift);
  }
  return std::nullopt;
}

std::vector<VimKeymapConflict> vim_keymap_conflicts() {
  const VimKeyPairs pairs = vim_key_pairs(VimScope::FileView);
  std::vector<VimKeymapConflict> out;
  std::set<VimKey> seen;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const VimKeyPair pair = pairs[i];
    // Sequences may share a first key, so gg and gt would both lead to g; the set lets the first
    // of them through and drops the rest. Unbound pairs are skipped before they reach the set.
    if (!pair.bound() || !seen.insert(pair.first).second) continue;
    const std::optional<Chord> chord = chord_typing_vim_key(pair.first);
    if (!chord) continue;
    const std::optional<std::uint8_t> slot = action_for_chord(*chord);
    if (!slot) continue;
    const auto entry = static_cast<std::uint8_t>(i);
    const bool single = !pair.is_sequence();
    const std::optional<Action> same = vim_equivalent_action(entry);
    // Only a single key can be excused: the first key of a sequence does nothing by itself, so
    // losing it to the key map breaks the sequence whatever the action is.
    if (single && same && action_id(*same) == *slot) continue;
    // For a sequence the entry stays empty, because its first key may belong to several entries.
    out.push_back({pair.first, *chord, *slot, single ? std::optional(entry) : std::nullopt});
  }
  return out;
}

}  // namespace quorin::store
