#pragma once

#include <cstdint>
#include <vector>

#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// Where a new preview tab would go: a whole pane (added as its last tab),
// one half of a pane (a pane split off on that side) or a split divider (a
// pane inserted into that split, as for a tab dropped there).
struct PlacementTarget {
  enum class Kind : std::uint8_t { Pane = 0, Half = 1, Divider = 2, None = 255 };
  Kind kind = Kind::None;
  bool vertical = false;     // a half of a stacked split: top or bottom
  bool second_half = false;  // bottom or right
  std::uint32_t id = 0;      // the pane, or the split of a divider
  // The pointer where the target was found: along a stacked divider its x
  // counts, along a side-by-side one its y.
  float pointer_x = 0, pointer_y = 0;
  bool operator==(const PlacementTarget&) const = default;
};

// The chooser shown after asking for a preview tab without a place: the
// pane area dims and every pane shows a label box until a press picks a
// target or Escape ends it.
struct PreviewPlacement {
  bool active = false;
  float anim = 0, anim_velocity = 0;
  std::uint32_t source_pane = 0;
  text::TextLayout hint;                // "Where should the preview tab go? …"
  std::vector<text::TextLayout> labels; // "Into group {n}", in pane order
  PlacementTarget target;
};

// Starts the chooser for the pane whose menu asked, with a label for each
// of `pane_count` panes.
void open_preview_placement(PreviewPlacement& placement, text::FontContext& fonts, std::uint32_t source_pane,
                            std::size_t pane_count);
// Ends it and forgets the hovered target; the labels stay for the fade.
void close_preview_placement(PreviewPlacement& placement);
// Shapes the hint and the labels again (a new language or font).
void reshape_preview_placement(PreviewPlacement& placement, text::FontContext& fonts);

// The target under a point of the laid-out panes: a divider first (within
// its grab slack), then the 30 % edge bands of a pane as its halves, then
// the pane; none outside every pane.
PlacementTarget placement_target_at(const PaneLayout& layout, float x, float y);

// With bit 0 of `flags` clear the whole pane; set, one half: top and
// bottom with bit 8, else left and right; the second one with bit 16.
Rect pane_half_rect(const Rect& pane, std::uint32_t flags);
// The flags of a target's half.
std::uint32_t pane_half_flags(const PlacementTarget& target);

}  // namespace quorin::ui
