#pragma once

#include <cstdint>
#include <string_view>

#include "fs/tabs/file_tab.h"
#include "preview/preview_state.h"
#include "ui/icons/icon_cells.h"

namespace quorin::ui {

// The thumbnails of a tab's items that the window has as textures: an
// item whose thumbnail is uploaded is drawn with it, the rest with icons.
ThumbnailLookup window_thumbnails(const preview::PreviewState& previews, const fs::FileTab& tab);

}  // namespace quorin::ui
