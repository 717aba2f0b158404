#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fs/listing/icon_key.h"
#include "ui/views/panes/tab.h"
#include "preview/preview_state.h"
#include "ui/views/icons/icon_cells.h"

namespace quorin::ui {

// The thumbnails of a tab's items that the window has as textures: an
// item whose thumbnail is uploaded for its own path is drawn with it, the
// rest with icons.
ThumbnailLookup window_thumbnails(const preview::PreviewState& previews, const Tab& tab);

// The large picture of a file-type icon, once the frame has rendered it.
std::optional<ReadyThumbnail> icon_texture(const preview::PreviewState& previews, const fs::IconKey& icon);

}  // namespace quorin::ui
