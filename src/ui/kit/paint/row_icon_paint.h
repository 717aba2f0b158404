#pragma once

#include "fs/listing/icon_key.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"

namespace quorin::ui {

// The 16-px type icon of a list row at (x, y); links get the link badge
// over its lower left corner. Nothing when the icon is not in the atlas yet.
void draw_row_icon(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, float x, float y);
// The same icon `size` px square.
void draw_sized_icon(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, float x, float y,
                     float size);

}  // namespace quorin::ui
