#pragma once

#include <cstdint>
#include <optional>

namespace quorin::ui {

// What a pop-over's pointer rests on: an element kind (−1 for none) and, for
// the kinds that stand for one of many rows, which one.
struct HoverKey {
  std::int32_t kind = -1;
  std::optional<std::uint64_t> payload;
};

// Two hover keys name the same element: both none, or the same kind and,
// for kind 1 (the one kind with rows), the same row.
bool hover_key_eq(const HoverKey& a, const HoverKey& b);
// The same where kinds 1 and 2 both carry a row.
bool hover_key_eq_indexed(const HoverKey& a, const HoverKey& b);

}  // namespace quorin::ui
