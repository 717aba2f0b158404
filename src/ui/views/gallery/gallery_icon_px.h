#pragma once

#include <cstdint>

#include "ui/kit/geometry/rect.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// A filmstrip item's icon takes this share of its box.
inline constexpr float kStripIconShare = 0.62F;

// The size, in screen pixels, the gallery's large icons are rendered at:
// `large_icon_px` of the largest they are drawn at. The stage's icon (a
// folder's grows while the pointer is on it) and a filmstrip item's.
std::uint32_t stage_icon_px(const Tab& tab, const Rect& stage, bool folder);
std::uint32_t strip_icon_px(const StripCell& cell);

// The same for a pane's gallery laid out `pane_width` by `pane_height`,
// its current item a folder or not.
struct GalleryIconPx {
  std::uint32_t stage = 0;
  std::uint32_t strip = 0;
};
GalleryIconPx gallery_icon_px(const Pane& pane, float pane_width, float pane_height, bool folder);

}  // namespace quorin::ui
