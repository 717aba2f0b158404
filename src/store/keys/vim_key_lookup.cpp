/*
 * Linear scans over one scope's pairs, where a position in the span is the entry index. They take
 * no lock, so the caller passes its own copy or holds the table's lock.
 */
#include "store/keys/vim_key_lookup.h"

namespace quorin::store {

std::optional<std::uint8_t> find_vim_single_key(std::span<const VimKeyPair> pairs, VimKey key) {
  // Unbound entries hold kNoVimKey in both slots, so without this a search for no key would match
  // the first of them.
  if (key == kNoVimKey) return std::nullopt;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].first == key && pairs[i].second == kNoVimKey) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

// With kNoVimKey as the second key this finds a single-key entry, so build_vim_entries can use it
// to spot duplicates of both kinds.
std::optional<std::uint8_t> find_vim_key_pair(std::span<const VimKeyPair> pairs, VimKey first, VimKey second) {
  if (first == kNoVimKey) return std::nullopt;
  const VimKeyPair wanted{first, second};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i] == wanted) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

bool vim_key_starts_sequence(std::span<const VimKeyPair> pairs, VimKey key) {
  if (key == kNoVimKey) return false;
  for (const VimKeyPair& p : pairs) {
    if (p.is_sequence() && p.first == key) return true;
  }
  return false;
}

std::vector<VimContinuation> vim_sequence_continuations(std::span<const VimKeyPair> pairs, VimKey key) {
  std::vector<VimContinuation> out;
  if (key == kNoVimKey) return out;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].is_sequence() && pairs[i].first == key) {
      out.push_back({pairs[i].second, static_cast<std::uint8_t>(i)});
    }
  }
  return out;
}

// Checks each single key against the whole table, so the clash is found whichever of the two
// entries comes first.
VimKey vim_prefix_conflict(std::span<const VimKeyPair> pairs) {
  for (const VimKeyPair& p : pairs) {
    if (p.bound() && !p.is_sequence() && vim_key_starts_sequence(pairs, p.first)) return p.first;
  }
  return kNoVimKey;
}

bool vim_key_takes_count(VimScope scope, std::span<const VimKeyPair> pairs, VimKey key) {
  const std::optional<std::uint8_t> entry = find_vim_single_key(pairs, key);
  if (!entry) return false;
  // HalfPageUp is 3 in all three enums, so one comparison serves every scope.
  if (*entry <= vim_entry(FileVimEntry::HalfPageUp)) return true;  // the same four in every scope
  return scope == VimScope::FileView &&
         (*entry == vim_entry(FileVimEntry::ZoomIn) || *entry == vim_entry(FileVimEntry::ZoomOut));
}

}  // namespace quorin::store
