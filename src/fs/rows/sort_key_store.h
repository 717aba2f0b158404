#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// Byte keys made for a sort, one buffer for all, so comparing two of them
// reads two short runs of bytes instead of two whole records.
class SortKeyStore {
 public:
  using MakeKey = void (*)(std::string_view text, std::string& out);

  // The maker that takes a key made elsewhere as it is.
  static void copy_key(std::string_view key, std::string& out) { out += key; }

  // The keys of `parts` in one store, slot after slot: the first part's
  // keys keep their slots and each later part's follow the ones before.
  // `run_parts(count, work)` runs `work(begin, end)` over the parts
  // [0, count), in any order and on any threads.
  template <class RunParts>
  static SortKeyStore joined(std::span<const SortKeyStore> parts, const RunParts& run_parts) {
    std::vector<std::size_t> first_key(parts.size() + 1, 0);
    std::vector<std::size_t> first_byte(parts.size() + 1, 0);
    for (std::size_t p = 0; p < parts.size(); ++p) {
      first_key[p + 1] = first_key[p] + parts[p].size();
      first_byte[p + 1] = first_byte[p] + parts[p].byte_count();
    }
    SortKeyStore all;
    all.spans_.resize(first_key.back() + 1);
    all.bytes_.resize(first_byte.back());
    run_parts(parts.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t p = begin; p < end; ++p) {
        const SortKeyStore& part = parts[p];
        std::memcpy(all.bytes_.data() + first_byte[p], part.bytes_.data(), part.bytes_.size());
        for (std::size_t k = 1; k < part.spans_.size(); ++k) {
          all.spans_[first_key[p] + k] = first_byte[p] + part.spans_[k];
        }
      }
    });
    return all;
  }
  static SortKeyStore joined(std::span<const SortKeyStore> parts) {
    return joined(parts, [](std::size_t count, const auto& work) { work(0, count); });
  }

  void reserve(std::size_t keys, std::size_t bytes) {
    spans_.reserve(keys + 1);
    bytes_.reserve(bytes);
  }
  // Makes the key of `text` and returns its slot.
  template <class Make>
  std::uint32_t add(std::string_view text, const Make& make) {
    if (spans_.empty()) spans_.push_back(0);
    make(text, bytes_);
    spans_.push_back(bytes_.size());
    return static_cast<std::uint32_t>(spans_.size() - 2);
  }
  // Takes every key of `other` after its own, in the order of their slots,
  // in one copy of the bytes; returns the slot the first of them gets.
  std::uint32_t append(const SortKeyStore& other) {
    if (spans_.empty()) spans_.push_back(0);
    const auto first = static_cast<std::uint32_t>(size());
    const std::size_t base = bytes_.size();
    bytes_ += other.bytes_;
    for (std::size_t s = 1; s < other.spans_.size(); ++s) spans_.push_back(base + other.spans_[s]);
    return first;
  }
  std::size_t size() const { return spans_.empty() ? 0 : spans_.size() - 1; }
  std::size_t byte_count() const { return bytes_.size(); }
  std::string_view key(std::uint32_t slot) const {
    return std::string_view(bytes_).substr(spans_[slot], spans_[slot + 1] - spans_[slot]);
  }
  // Eight bytes from `from` on as a number (zeros past the end): comparing
  // two prefixes decides most comparisons without reading the keys.
  std::uint64_t prefix(std::uint32_t slot, std::size_t from = 0) const {
    const std::string_view k = key(slot);
    std::uint64_t v = 0;
    if (k.size() >= from + 8) {
      std::memcpy(&v, k.data() + from, 8);
      return std::endian::native == std::endian::little ? std::byteswap(v) : v;
    }
    for (std::size_t i = from; i < from + 8; ++i) v = (v << 8) | (i < k.size() ? static_cast<unsigned char>(k[i]) : 0U);
    return v;
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> spans_;
};

}  // namespace quorin::fs
