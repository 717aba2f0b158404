#pragma once

#include <array>
#include <cstdint>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The gallery stage's two 22-px side choosers and the sides that fan out
// of them. Painters, the hover tracker and the press handlers share these,
// so what is hit is what was painted. Side codes: 0 bottom, 1 top, 2 left,
// 3 right.

inline constexpr float kStageButtonSide = 22.0F;
inline constexpr std::uint8_t kNoSide = 255;

// What the gallery painter reports hovered among these controls.
enum class StageControlHover : std::uint8_t { UpperButton = 0, UpperFan = 1, LowerButton = 2, LowerFan = 3 };

// The point lies in the rectangle grown by 5 px on every side (edges
// included).
bool point_in_rect_slop(const Rect& r, float x, float y);

// The two buttons, right-aligned with the card's last media-bar button and
// stacked above it; both move down when the card's top lies below the
// upper one, so it never rises above the card. The upper one chooses the
// strip's side, the lower one the details panel's.
struct StageButtons {
  Rect upper;
  Rect lower;
  bool operator==(const StageButtons&) const = default;
};
StageButtons gallery_stage_buttons(const Rect& card);
// The buttons of a gallery stage: over its card (the stage's content
// rect), so they stand above the card's toolbar, never on it.
StageButtons stage_side_buttons(const Rect& stage);

// The four sides' rectangles, in side order, leftwards of the button with
// 4-px gaps.
std::array<Rect, 4> gallery_side_fan_rects(const Rect& button);
// The side under the point; kNoSide while the fan is less than half open.
std::uint8_t gallery_side_fan_hit(const Rect& button, float progress, float x, float y);
// On the button, or on a fan item once the fan has started to open.
bool gallery_side_button_hover(const Rect& button, float progress, float x, float y);

}  // namespace quorin::ui
