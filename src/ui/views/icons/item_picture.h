#pragma once

#include <cstddef>
#include <optional>

#include "fs/listing/icon_key.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "ui/views/icons/icon_cells.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// An item's type icon filling a square (rounded to pixels), folders in the
// folder tint, at `fade` alpha. Nothing while the icon is not in the atlas.
void draw_item_icon(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, const Rect& square,
                    float fade);

// A ready thumbnail fitted into a box, in a clip of the box: each one is
// its own clip segment, so it covers the icon and the rounding is clean.
void draw_fitted_thumbnail(gpu::FrameLayers& layers, std::size_t layer, const ReadyThumbnail& thumbnail,
                           const Rect& box, float fade);

// A file-type icon in a square: its large picture fitted in as a
// thumbnail once the frame has rendered it, else the atlas icon filling
// the square; a link's badge over its corner either way.
void draw_type_icon(gpu::FrameLayers& layers, std::size_t layer, const gpu::WindowIcons& icons, const fs::IconKey& key,
                    const std::optional<ReadyThumbnail>& picture, const Rect& square, float fade);

}  // namespace quorin::ui
