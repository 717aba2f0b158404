#pragma once

#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

// The password dialog while it is open or fades out, once its texts are
// shaped: the prompt and the archive's name, the field (outlined red after
// a wrong password, with the error in place of the note) and its buttons.
void draw_archive_password_dialog(const ArchivePasswordDialog& dialog, const OverlayCanvas& canvas);

}  // namespace quorin::ui
