#pragma once

// Scrolling by copying: when most quads under one clip moved up or down by
// the same whole number of pixels since the last frame, the kept picture's
// pixels under that clip are moved instead, and only what the move does not
// explain is drawn again (the rows that came into view, a cursor that
// stayed, whatever is drawn over the clip).

#include <optional>
#include <span>
#include <vector>

#include "gpu/frame_damage.h"

namespace quorin::gpu {

// The move most quads of one clip made between two frames, as a copy of the
// clip's pixels that stay inside it; none when too few quads agree.
std::optional<ScrollCopy> find_scroll(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after);

// The pixels that still differ once the kept picture was moved by `scroll`:
// outside the moved area those of `changed` (the changes without a move),
// inside it those between the moved earlier quads and the new ones.
std::vector<PixelRect> changes_after_scroll(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after,
                                            std::span<const PixelRect> changed, const ScrollCopy& scroll);

// Whether moving and then drawing `with_scroll` costs less than drawing
// `without`: a copied pixel costs a fraction of a drawn one.
bool scroll_pays(const ScrollCopy& scroll, std::span<const PixelRect> with_scroll, std::span<const PixelRect> without);

// The parts of `r` outside `hole` (at most four).
std::vector<PixelRect> subtract(const PixelRect& r, const PixelRect& hole);

}  // namespace quorin::gpu
