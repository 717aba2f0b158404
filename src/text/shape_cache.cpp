/*
 * Finds and stores shaped layouts in two hash tables. Both a lookup that revives an older entry
 * and an insert first make room, which may retire the current table and drop the previous one.
 * Layouts are handed out as pointers into the tables, valid only until a later call drops or
 * replaces the entry.
 */
#include "text/shape_cache.h"

#include <bit>
#include <functional>
#include <utility>

namespace quorin::text {
namespace {

void mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

// An absent value hashes as a number wider than 32 bits, which no float's pattern can equal.
std::size_t float_bits(std::optional<float> v) { return v ? std::bit_cast<std::uint32_t>(*v) : 0xFFFFFFFFFULL; }

}  // namespace

std::size_t ShapeKeyHash::operator()(const ShapeKey& key) const noexcept {
  std::size_t seed = std::hash<std::string_view>{}(key.text);
  mix(seed, float_bits(key.font_size));
  mix(seed, float_bits(key.line_height));
  mix(seed, float_bits(key.width));
  mix(seed, float_bits(key.height));
  mix(seed, static_cast<std::size_t>(key.wrap) | (std::size_t{key.emoji_spans} << 8) |
                (std::size_t{key.attrs.weight} << 16));
  mix(seed, std::hash<std::string_view>{}(key.attrs.family));
  mix(seed, key.generation);
  return seed;
}

const TextLayout* ShapeCache::find(const ShapeKey& key) {
  if (const auto found = current_.find(key); found != current_.end()) {
    ++stats_.hits;
    return &found->second;
  }
  if (auto found = previous_.find(key); found != previous_.end()) {
    ++stats_.hits;
    // The node is taken out first, because make_room may replace previous_ and destroy everything
    // still in it.
    auto node = previous_.extract(found);
    make_room();
    return &current_.insert(std::move(node)).position->second;
  }
  ++stats_.misses;
  return nullptr;
}

void ShapeCache::insert(ShapeKey key, TextLayout layout) {
  make_room();
  current_.insert_or_assign(std::move(key), std::move(layout));
}

void ShapeCache::make_room() {
  if (current_.size() >= capacity_) {
    previous_ = std::move(current_);
    current_ = Table{};
  }
}

void ShapeCache::clear() {
  current_.clear();
  previous_.clear();
}

}  // namespace quorin::text
