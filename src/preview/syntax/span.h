#pragma once

#include <cstdint>
#include <vector>

namespace quorin::preview {

// What a coloured range of a text preview line is; the painter maps each
// kind to a theme colour.
enum class SpanKind : std::uint8_t {
  Heading = 0,
  Key = 1,
  String = 2,
  Number = 3,
  Keyword = 4,
  Comment = 5,
  Punctuation = 6,
  Field = 7,
  Error = 8,
};

// A coloured byte range [start, end) of a prepared line. `column` is the
// colour index (0-5) of a CSV/TSV field, 0 otherwise.
struct Span {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  SpanKind kind = SpanKind::Heading;
  std::uint8_t column = 0;
  bool operator==(const Span&) const = default;
};

using SpanList = std::vector<Span>;

}  // namespace quorin::preview
