#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/text_layout.h"

namespace quorin::text {

// Everything a shaped layout depends on. The generation is the FontContext's
// font generation, so a family or weight change misses every older entry.
struct ShapeKey {
  std::string text;
  float font_size = 0;
  float line_height = 0;
  std::optional<float> width;
  std::optional<float> height;
  WrapMode wrap = WrapMode::word_or_glyph;
  bool emoji_spans = true;
  TextAttrs attrs;
  std::uint64_t generation = 0;

  bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
  std::size_t operator()(const ShapeKey& key) const noexcept;
};

struct ShapeCacheStats {
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
};

// Shaped layouts by key, bounded: when the current table is full it becomes
// the previous one and a fresh table starts; a hit in the previous table moves
// the entry back. So recently used layouts stay, and the memory stays below
// two tables' worth.
class ShapeCache {
 public:
  explicit ShapeCache(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  const TextLayout* find(const ShapeKey& key);
  void insert(ShapeKey key, TextLayout layout);
  void clear();

  std::size_t size() const { return current_.size() + previous_.size(); }
  const ShapeCacheStats& stats() const { return stats_; }

 private:
  using Table = std::unordered_map<ShapeKey, TextLayout, ShapeKeyHash>;

  void make_room();

  std::size_t capacity_;
  Table current_;
  Table previous_;
  ShapeCacheStats stats_;
};

}  // namespace quorin::text
