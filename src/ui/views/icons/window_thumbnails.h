#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fs/listing/icon_key.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/icons/icon_cells.h"

namespace quorin::ui {

// The thumbnails of a tab's items that the window has as textures: an
// item whose thumbnail is uploaded for its own path is drawn with it, the
// rest with icons.
ThumbnailLookup window_thumbnails(const PreviewLookup& previews, const Tab& tab);
ReadyThumbnail ready_thumbnail(const PreviewTexture& texture);

// The large picture of a file-type icon, once the frame has rendered it.
// The size a large icon drawn `drawn` screen pixels wide is rendered at:
// the smallest of 256, 512 and 1024 that is not smaller (1024 for larger
// ones), so that an icon is not a picture scaled up and the sizes on the
// way (a folder growing under the pointer) share one picture.
std::uint32_t large_icon_px(float drawn);
// The large picture of an icon rendered `px` square, once it is ready.
std::optional<ReadyThumbnail> icon_texture(const PreviewLookup& previews, const fs::IconKey& icon,
                                           std::uint32_t px);

}  // namespace quorin::ui
