#pragma once

#include <cstdint>
#include <memory>

namespace quorin::ui {

struct GridArrangement;

// What an icons-view arrangement was built for: the tab's layout
// generation, the view width, the animated icon level, the text line height
// (font size + 8 × spacing) and the arrangement variant. Any difference
// builds it again.
struct ArrangementKey {
  std::uint64_t layout_generation = 0;
  float width = 0.0F;
  float level = 0.0F;
  float line_height = 0.0F;
  std::uint8_t variant = 0;
  bool operator==(const ArrangementKey&) const = default;
};

// The arrangement a tab keeps for the key it was built for; empty until
// the icons view first arranges its items.
struct ArrangementCache {
  ArrangementKey key;
  std::shared_ptr<const GridArrangement> arrangement;
};

}  // namespace quorin::ui
