#pragma once

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What a floating piece derives from its open progress t (0 closed, 1 open):
// the frame fades with t, the contents follow once the frame is a third in,
// so texts and rows appear after their panel.
struct OverlayFade {
  float frame = 0;    // clamp(t, 0, 1)
  float content = 0;  // clamp((t − 0.35) / 0.65, 0, 1)
};
OverlayFade overlay_fade(float progress);

// A piece is painted while it opens, stays open or still fades out.
bool overlay_piece_shown(float progress, bool open);

// The palette's pieces share one opacity and slide down into place by up to
// 12 px while the palette opens.
struct PaletteFade {
  float alpha = 0;
  float slide = 0;  // added to y: (1 − alpha) × −12
};
PaletteFade palette_fade(float progress);

// The open animation's scale: 0.92 closed, 1 open.
float overlay_zoom_scale(float progress);
// A modal dialog grows from its centre.
Rect zoom_rect_centered(const Rect& rect, float progress);
// A pop-up grows from the point it was opened at: each edge on the far side
// of the point from the rectangle's middle stays.
Rect zoom_rect_anchored(const Rect& rect, float progress, float anchor_x, float anchor_y);

}  // namespace quorin::ui
