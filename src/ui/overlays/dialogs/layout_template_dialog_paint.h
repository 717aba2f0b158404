#pragma once

#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/overlays/dialogs/layout_template_dialog.h"

namespace quorin::ui {

// The layout template dialog while it is open or fades out, once its texts
// are shaped: the twelve shape tiles, the chosen shape large with each
// pane's number and folder, the selected pane's folder row with its pills,
// the double-click hint and Cancel and Create.
void draw_layout_template_dialog(const LayoutTemplateDialog& dialog, const OverlayCanvas& canvas);

}  // namespace quorin::ui
