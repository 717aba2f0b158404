#pragma once

#include "gpu/icon_atlas.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

// The popup while it is open or still fading out: its search field, the
// rows (a folder's block uncovered or covered as it opens or shuts), the
// drop marker and held label of a row drag, and the scrollbar.
void draw_bookmarks_popup(const BookmarksPopup& popup, const gpu::WindowIcons& icons, const OverlayCanvas& canvas);

}  // namespace quorin::ui
