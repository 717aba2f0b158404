#pragma once

#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

// The confirm dialog while it is open or fades out, once its texts are
// shaped. Its buttons show their focus only while it is open; a permanent
// deletion's confirm button is red.
void draw_confirm_dialog(const ConfirmDialog& dialog, const OverlayCanvas& canvas);

}  // namespace quorin::ui
