#pragma once

#include <cstdint>
#include <optional>

namespace quorin::ui {

// What other windows must redo after a setting changed in this one.
enum class RelayoutKind : std::uint8_t {
  Texts = 0,     // re-shape every text with the font-size factor
  Panels = 1,    // re-lay out menus, dialogs, panels and tabs
  Listings = 2,  // restart every listing
  Views = 3,     // rebuild every tab's rows
  QuickBar = 4,  // rebuild the quick bar
};

// The requests a window holds for the others until the application loop
// carries them out: every kind asked for is kept (a later request never
// swallows an earlier one of another kind), and text factors compose, so
// two font-size changes in one loop iteration re-shape once by their
// product.
struct RelayoutRequests {
  std::uint8_t kinds = 0;  // one bit per RelayoutKind
  float text_factor = 1.0F;

  bool empty() const { return kinds == 0; }
  bool has(RelayoutKind kind) const { return (kinds & (1U << static_cast<unsigned>(kind))) != 0; }
};

// Records that the other windows must redo `kind` (for texts, scaled by
// `factor`).
void request_relayout_elsewhere(RelayoutRequests& pending, RelayoutKind kind, float factor);

// The pending requests, leaving none; none when nothing is pending.
std::optional<RelayoutRequests> take_relayout_requests(RelayoutRequests& pending);

}  // namespace quorin::ui
