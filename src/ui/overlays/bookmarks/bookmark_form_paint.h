#pragma once

#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

// The form while it is open or still fading out: title and path, the name
// field, the folder list with its scrollbar, and the two buttons.
void draw_bookmark_form(const BookmarkForm& form, const OverlayCanvas& canvas);

}  // namespace quorin::ui
