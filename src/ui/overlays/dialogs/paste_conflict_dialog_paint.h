#pragma once

#include "ui/overlays/dialogs/paste_conflict_dialog.h"
#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

// The name-clash dialog while a question is shown and the dialog is open or
// fades out: what clashes, both sides, the three answer cards, the
// apply-to-all row and "Cancel whole batch". It shakes while its attention
// timer runs.
void draw_paste_conflict_dialog(const PasteConflictDialog& dialog, const OverlayCanvas& canvas);

}  // namespace quorin::ui
