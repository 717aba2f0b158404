/*
 * Classifies a code point by fixed ranges alone: zero-width ones are tested first, then a table of
 * wide ranges, and whatever matches neither takes one cell.
 */
#include "base/cell_width.h"

namespace quorin::base {

int cell_width(char32_t c) {
  if (c == 0 || (c >= 0x300 && c <= 0x36F) || (c >= 0xFE00 && c <= 0xFE0F)) return 0;
  struct Range {
    char32_t first, last;
  };
  // Both ends of a range are inclusive.
  static constexpr Range kWide[] = {{0x1100, 0x115F},   {0x2E80, 0xA4CF},   {0xAC00, 0xD7A3},
                                    {0xF900, 0xFAFF},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
                                    {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF},
                                    {0x20000, 0x3FFFD}};
  for (const Range& r : kWide) {
    if (c >= r.first && c <= r.last) return 2;
  }
  return 1;
}

}  // namespace quorin::base
