#pragma once

#include <string_view>

#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// Whether the picture of `path` is ready to draw: its decoded image, or for
// a paged file the tab's current page or its first page.
bool preview_image_ready(const PreviewLookup& ready, const Tab& tab, std::string_view path);

// Whether the preview area shows something a zoom or a press can act on:
// a ready picture, or in the gallery a folder or an item that shows a card
// (neither media, a PDF nor text), which count before anything is decoded.
bool preview_has_content(const PreviewLookup& ready, const Tab& tab, std::string_view path);

}  // namespace quorin::ui
