#pragma once

// Lookups over a copy of one scope's vim keys, as the vim layer makes them
// while keys arrive. All pure.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "store/keys/vim_entries.h"

namespace quorin::store {

// One scope's keys in entry order.
using VimKeyPairs = std::vector<VimKeyPair>;

// The single-key entry bound to the key.
std::optional<std::uint8_t> find_vim_single_key(std::span<const VimKeyPair> pairs, VimKey key);
// The entry bound to exactly that sequence.
std::optional<std::uint8_t> find_vim_key_pair(std::span<const VimKeyPair> pairs, VimKey first, VimKey second);
// Whether some entry is a two-key sequence beginning with the key.
bool vim_key_starts_sequence(std::span<const VimKeyPair> pairs, VimKey key);

// A second key that completes a sequence, and its entry.
struct VimContinuation {
  VimKey second = kNoVimKey;
  std::uint8_t entry = 0;
  bool operator==(const VimContinuation&) const = default;
};
// Every sequence beginning with the key, in entry order (the "next key" hint).
std::vector<VimContinuation> vim_sequence_continuations(std::span<const VimKeyPair> pairs, VimKey key);

// The first key, in entry order, bound alone that also begins a sequence;
// none when the table is free of such clashes.
VimKey vim_prefix_conflict(std::span<const VimKeyPair> pairs);

// Whether the key alone triggers an entry that repeats with a count: the
// cursor and half-page moves everywhere, and in the file view the two zoom
// steps.
bool vim_key_takes_count(VimScope scope, std::span<const VimKeyPair> pairs, VimKey key);

}  // namespace quorin::store
