#pragma once

#include <optional>
#include <vector>

#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The block at the right of a shortcut or vim key row naming the same
// action's binding in the other table: a label, then either that binding's
// keycap chips or a secondary label ("Unbound").
struct PeerChips {
  text::TextLayout label;
  std::optional<text::TextLayout> secondary;
  std::vector<text::TextLayout> chips;
  std::vector<float> chip_widths;  // one per chip
};

PeerChips peer_chips(text::TextLayout label, std::vector<text::TextLayout> chips, std::vector<float> chip_widths);
PeerChips peer_chips_unbound(text::FontContext& fonts, text::TextLayout label);
// The chips' widths with 4 px between them; 0 for none.
float chips_width(const PeerChips& peer);
// The block's rectangle, its right edge at `right`, 2 px in from the row's
// top and bottom.
Rect peer_chips_rect(const PeerChips& peer, float right, float row_y, float row_height);

}  // namespace quorin::ui
