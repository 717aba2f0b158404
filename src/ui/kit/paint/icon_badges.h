#pragma once

#include "fs/listing/icon_key.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"

namespace quorin::ui {

// The mark an icon of `size` px at (x, y) carries in its lower left corner:
// links get the link badge, 0.42 of the icon (9 to 56 px), at `alpha`.
// Nothing for icons without a mark, or while the badge is not in the atlas.
void draw_icon_badges(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, float x, float y,
                      float size, float alpha);

}  // namespace quorin::ui
