#pragma once

#include <cstddef>
#include <cstdint>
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

  void clear() {
    slots_.clear();
    ranks_.clear();
    store_ = SortKeyStore{};
  }
  // Takes keys made elsewhere for every name, name i's key in slot
  // `slots[i]` of `keys`, with the names' places.
  void adopt(SortKeyStore keys, std::vector<std::uint32_t> slots, std::vector<std::uint32_t> ranks) {
    slots_ = std::move(slots);
    store_ = std::move(keys);
    ranks_ = std::move(ranks);
  }
  // Keeps one slot per name. Fewer names than slots means the names were
  // replaced without a `clear`: the keys are dropped rather than trusted.
  void follow(std::size_t name_count) {
    if (slots_.size() > name_count) clear();
    if (slots_.size() != name_count) ranks_.clear();  // new names have no place yet
    slots_.resize(name_count, kNoKey);
  }
  // The key slot of name `index`, made now if it has none yet.
  template <class Make>
  std::uint32_t slot(std::size_t index, std::string_view name, const Make& make) {
    std::uint32_t& s = slots_[index];
    if (s == kNoKey) s = store_.add(name, make);
    return s;
  }
  // Whether name `index` has its key made.
  bool has_key(std::size_t index) const { return slots_[index] != kNoKey; }
  // Whether any name has its key made.
  bool holds_keys() const { return store_.size() != 0; }
  std::string_view key(std::uint32_t slot) const { return store_.key(slot); }
  std::uint64_t prefix(std::uint32_t slot, std::size_t from = 0) const { return store_.prefix(slot, from); }

  // The place of every name in the names' order (equal names share one), so
  // a later sort compares numbers instead of keys. Empty until set, and
  // again once names are added.
  const std::vector<std::uint32_t>& ranks() const { return ranks_; }
  void set_ranks(std::vector<std::uint32_t> ranks) { ranks_ = std::move(ranks); }
  std::size_t name_count() const { return slots_.size(); }

 private:
  std::vector<std::uint32_t> slots_;
  std::vector<std::uint32_t> ranks_;
  SortKeyStore store_;
};

}  // namespace quorin::fs
