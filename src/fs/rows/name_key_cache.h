#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/rows/sort_key_store.h"

namespace quorin::fs {

// The natural sort keys of one listing's names, each made the first time a
// sort needs it and kept for every later sort, so a header click or a tie
// between sizes does not make them again. Whoever replaces the names calls
// `clear`; names added at the end only need room, which `follow` gives.
class NameKeyCache {
 public:
  static constexpr std::uint32_t kNoKey = 0xFFFFFFFF;
  static constexpr std::uint32_t kNoPlace = 0xFFFFFFFF;

  void clear() {
    slots_.clear();
    ranks_.clear();
    key_places_.clear();
    store_ = SortKeyStore{};
  }
  // Takes keys made elsewhere for every name, name i's key in slot
  // `slots[i]` of `keys`, with the names' places.
  void adopt(SortKeyStore keys, std::vector<std::uint32_t> slots, std::vector<std::uint32_t> ranks) {
    slots_ = std::move(slots);
    store_ = std::move(keys);
    set_ranks(std::move(ranks));
  }
  // Keeps one slot per name. Fewer names than slots means the names were
  // replaced without a `clear`: the keys are dropped rather than trusted.
  void follow(std::size_t name_count) {
    if (slots_.size() > name_count) clear();
    if (slots_.size() != name_count) ranks_.clear();  // new names have no place yet
    slots_.resize(name_count, kNoKey);
    if (!key_places_.empty()) key_places_.resize(name_count, kNoPlace);
  }
  // The key slot of name `index`, made now if it has none yet.
  template <class Make>
  std::uint32_t slot(std::size_t index, std::string_view name, const Make& make) {
    std::uint32_t& s = slots_[index];
    if (s == kNoKey) s = store_.add(name, make);
    return s;
  }
  // Takes the keys of names that have none, made elsewhere: key k of
  // `keys` is the key of name `names[k]`.
  void take_keys(const SortKeyStore& keys, std::span<const std::uint32_t> names) {
    const std::uint32_t first = store_.append(keys);
    for (std::size_t k = 0; k < names.size(); ++k) slots_[names[k]] = first + static_cast<std::uint32_t>(k);
  }
  // The key slot of name `index`, which has its key made.
  std::uint32_t slot_of(std::size_t index) const { return slots_[index]; }
  // Whether name `index` has its key made.
  bool has_key(std::size_t index) const { return slots_[index] != kNoKey; }
  // Whether any name has its key made, and how many have.
  bool holds_keys() const { return store_.size() != 0; }
  std::size_t key_count() const { return store_.size(); }
  std::string_view key(std::uint32_t slot) const { return store_.key(slot); }
  std::uint64_t prefix(std::uint32_t slot, std::size_t from = 0) const { return store_.prefix(slot, from); }

  // The place of every name in the names' order (equal names share one), so
  // a later sort compares numbers instead of keys. Empty until set, and
  // again once names are added.
  const std::vector<std::uint32_t>& ranks() const { return ranks_; }
  void set_ranks(std::vector<std::uint32_t> ranks) {
    key_places_ = ranks;
    ranks_ = std::move(ranks);
  }

  // The place of each name that has a key among all the names that had one
  // when the places were made (equal names share one), `kNoPlace` for the
  // rest. Places stay right while names are added or given keys, so a sort
  // by size or date orders the names that tie on it by their places from
  // its first sort on, without a key for every name.
  std::uint32_t key_place(std::size_t index) const {
    return index < key_places_.size() ? key_places_[index] : kNoPlace;
  }
  void set_key_places(std::vector<std::uint32_t> places) { key_places_ = std::move(places); }
  std::size_t name_count() const { return slots_.size(); }

 private:
  std::vector<std::uint32_t> slots_;
  std::vector<std::uint32_t> ranks_;
  std::vector<std::uint32_t> key_places_;
  SortKeyStore store_;
};

}  // namespace quorin::fs
